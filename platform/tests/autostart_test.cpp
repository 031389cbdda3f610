// The installer's Startup folders on this host: looked up as the installer expects, and a program
// copied into one lands in the user's data folder with an autostart entry that runs it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "common/failure.h"
#include "platform/autostart.h"
#include "platform/host.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A temporary home with a blank in its name and the XDG variables unset. Drive C is the host's
// root, as always; Q names no folder here.
class AutostartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old = fs::current_path();
        dir = fs::temp_directory_path() /
              ("autostart test " + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        fs::create_directories(dir / "kit");
        fs::create_directories(dir / "d");
        fs::current_path(dir / "kit");
        saveEnv("HOME");
        saveEnv("XDG_DATA_HOME");
        saveEnv("XDG_CONFIG_HOME");
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        // A drive given a folder keeps its real folders only.
        host.paths().setDriveRoot('D', (dir / "d").string());
    }
    void TearDown() override {
        for (auto& [name, value] : saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        fs::current_path(old);
        fs::remove_all(dir);
    }
    void saveEnv(const char* name) {
        const char* v = std::getenv(name);
        saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    fs::path old, dir;
    platform::HostServices host;
};

TEST_F(AutostartTest, TheTwoStartupFormsAreFoundOnAnExistingDriveOnly) {
    struct Case {
        const char* path;
        const char* found;
    } cases[] = {
        {"C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup", "Startup"},
        {"c:\\documents and settings\\all users\\start menu\\programs\\startup", "Startup"},
        {"C:\\Windows\\All Users\\Start Menu\\Programs\\StartUp", "StartUp"},
        {"c:\\WINDOWS\\All Users\\Start Menu\\Programs\\StartUp", "StartUp"},
        {"D:\\WINDOWS\\All Users\\Start Menu\\Programs\\StartUp", ""},
        {"Q:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup", ""},
        {"C:\\Documents and Settings\\All Users\\Start Menu\\Programs", ""},
        {"C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startups", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host.dirLookup(c.path), c.found) << c.path;
}

TEST_F(AutostartTest, ACopyIntoStartupLandsInTheDataFolderWithAnEntryThatRunsIt) {
    std::ofstream("DAYBOARD") << "the date program";
    ::chmod("DAYBOARD", 0755);
    std::ofstream("old") << "an earlier copy";
    const std::string to =
        "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup\\DAYBOARD.exe";
    host.copyFile("old", to);
    host.copyFile("DAYBOARD.exe", to);

    const fs::path copy = dir / "home/.local/share/MATHDESK-Startup/DAYBOARD";
    EXPECT_EQ(slurp(copy), "the date program") << "the later copy replaces the earlier one";
    struct stat st;
    ASSERT_EQ(::stat(copy.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR) << "still a program";
    const fs::path entry = dir / "home/.config/autostart/mathdesk-dayboard.desktop";
    const std::string quoted = "\"" + copy.string() + "\"";
    EXPECT_EQ(slurp(entry), "[Desktop Entry]\nType=Application\nVersion=1.0\nName=DAYBOARD\n"
                            "Comment=Started at log-on by the MATHDESK installer\nExec=" +
                                quoted + "\nPath=" + copy.parent_path().string() +
                                "\nTerminal=false\nNoDisplay=true\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(entry.parent_path()))
        ++files;
    EXPECT_EQ(files, 1) << "nothing left beside the entry";
}

TEST_F(AutostartTest, TheXdgFoldersAreHonouredAndFailuresAreNamed) {
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    std::ofstream("DAYBOARD") << "x";
    host.copyFile("DAYBOARD",
                  "C:\\Windows\\All Users\\Start Menu\\Programs\\StartUp\\DAYBOARD.exe");
    EXPECT_TRUE(fs::exists(dir / "data/MATHDESK-Startup/DAYBOARD"));
    EXPECT_TRUE(fs::exists(dir / "config/autostart/mathdesk-dayboard.desktop"));

    auto failure = [&](const char* from, const char* to) {
        try {
            host.copyFile(from, to);
        } catch (const common::RuntimeFailure& e) {
            return e.number();
        }
        return 0;
    };
    const char* startup = "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup\\"
                          "DAYBOARD.exe";
    EXPECT_EQ(failure("missing", startup), 53);
    // An autostart folder that cannot be made: a file stands where it would be.
    fs::remove_all(dir / "config");
    std::ofstream(dir / "config") << "not a folder";
    EXPECT_EQ(failure("DAYBOARD", startup), 76);
}

} // namespace
