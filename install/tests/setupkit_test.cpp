#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "install/setupkit.h"

namespace {

namespace fs = std::filesystem;
using install::desktopExecArg;

class TempDir {
  public:
    TempDir() {
        std::string t = (fs::temp_directory_path() / "setupkit-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DataHome, XdgWhenAbsoluteElseHome) {
    struct Row {
        const char *xdg, *home, *want;
    } rows[] = {
        {"/x/data", "/home/u", "/x/data"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {"", "/home/u", "/home/u/.local/share"},
        {"relative/data", "/home/u", "/home/u/.local/share"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(install::dataHome(r.xdg, r.home), fs::path(r.want)) << (r.xdg ? r.xdg : "(null)");
}

// The text an Exec argument must have: quoted where reserved characters appear, the quoted
// characters escaped, then the string escapes (each backslash doubled) on top.
TEST(DesktopEntry, ExecArgumentQuoting) {
    struct Row {
        const char *arg, *want;
    } rows[] = {
        {"/home/u/.local/share/MATHDESK/MATHDESK", "/home/u/.local/share/MATHDESK/MATHDESK"},
        {"/home/my user/M", "\"/home/my user/M\""},
        {"/a\"b/M", "\"/a\\\\\"b/M\""},
        {"/a$b/M", "\"/a\\\\$b/M\""},
        {"/a`b/M", "\"/a\\\\`b/M\""},
        {"/a\\b/M", "\"/a\\\\\\\\b/M\""},
        {"/a'b/M", "\"/a'b/M\""},
        {"/50%/M", "/50%%/M"},
        {"/a b%/M", "\"/a b%%/M\""},
        {"/a\nb/M", "\"/a\\nb/M\""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(desktopExecArg(r.arg), r.want) << r.arg;
}

TEST(DesktopEntry, StartsTheInstalledMenuInItsFolder) {
    std::string e = install::desktopEntry("/home/my user/.local/share/MATHDESK");
    EXPECT_EQ(e.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(e.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(e.find("\nName=MATHDESK\n"), std::string::npos);
    EXPECT_NE(e.find("\nExec=\"/home/my user/.local/share/MATHDESK/MATHDESK\"\n"),
              std::string::npos);
    EXPECT_NE(e.find("\nPath=/home/my user/.local/share/MATHDESK\n"), std::string::npos);
    EXPECT_NE(e.find("\nIcon=/home/my user/.local/share/MATHDESK/mathdesk.svg\n"),
              std::string::npos);
}

class Install : public ::testing::Test {
  protected:
    void SetUp() override {
        payload = tmp.path / "kit" / "suite";
        write(payload / "MATHDESK", "menu v2");
        write(payload / "Support" / "HNY.wav", "tune");
        ::chmod((payload / "MATHDESK").c_str(), 0755);
        home = tmp.path / "home" / ".local" / "share";
    }
    TempDir tmp;
    fs::path payload, home;
};

TEST_F(Install, CopiesThePayloadWritesTheEntryAndTheIcon) {
    auto done = install::installSuite(payload, home);
    EXPECT_EQ(done.folder, home / "MATHDESK");
    EXPECT_EQ(done.desktopFile, home / "applications" / "mathdesk.desktop");
    EXPECT_EQ(read(done.folder / "MATHDESK"), "menu v2");
    EXPECT_EQ(read(done.folder / "Support" / "HNY.wav"), "tune");
    EXPECT_EQ(::access((done.folder / "MATHDESK").c_str(), X_OK), 0);
    EXPECT_NE(read(done.folder / "mathdesk.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(read(done.desktopFile), install::desktopEntry(done.folder));
}

TEST_F(Install, AgainReplacesOnlyThePayloadsFilesAndKeepsTheRest) {
    write(home / "MATHDESK" / "Support" / "OLD.exe", "an older version's");
    write(home / "MATHDESK" / "MATHDESK", "menu v1");
    write(home / "MATHDESK" / "curve.png", "the user's picture");
    write(home / "MATHDESK" / "pictures" / "graph.svg", "another");
    auto done = install::installSuite(payload, home);
    EXPECT_EQ(read(home / "MATHDESK" / "MATHDESK"), "menu v2");
    EXPECT_EQ(read(home / "MATHDESK" / "Support" / "HNY.wav"), "tune");
    EXPECT_EQ(read(home / "MATHDESK" / "curve.png"), "the user's picture");
    EXPECT_EQ(read(home / "MATHDESK" / "pictures" / "graph.svg"), "another");
    EXPECT_EQ(read(home / "MATHDESK" / "Support" / "OLD.exe"), "an older version's");
    EXPECT_EQ(done.kept,
              (std::vector<fs::path>{"Support/OLD.exe", "curve.png", "pictures/graph.svg"}));
    // No staging or set-aside folders are left beside it.
    for (auto& e : fs::directory_iterator(home))
        EXPECT_TRUE(e.path().filename() == "MATHDESK" || e.path().filename() == "applications")
            << e.path();
    EXPECT_TRUE(install::installSuite(payload, home).kept.size() == 3) << "the same again";
}

TEST_F(Install, PlantedLinksAreReplacedNeverWrittenThrough) {
    write(tmp.path / "outside" / "file", "keep me");
    write(tmp.path / "outside" / "folder" / "HNY.wav", "keep me too");
    write(tmp.path / "outside" / "entry", "keep this entry");
    fs::create_directories(home / "MATHDESK");
    fs::create_directories(home / "applications");
    fs::create_symlink(tmp.path / "outside" / "file", home / "MATHDESK" / "MATHDESK");
    fs::create_symlink(tmp.path / "outside" / "folder", home / "MATHDESK" / "Support");
    fs::create_symlink(tmp.path / "outside" / "entry", home / "applications" / "mathdesk.desktop");
    auto done = install::installSuite(payload, home);
    EXPECT_EQ(read(tmp.path / "outside" / "file"), "keep me");
    EXPECT_EQ(read(tmp.path / "outside" / "folder" / "HNY.wav"), "keep me too");
    EXPECT_EQ(read(tmp.path / "outside" / "entry"), "keep this entry");
    EXPECT_FALSE(fs::is_symlink(home / "MATHDESK" / "MATHDESK"));
    EXPECT_FALSE(fs::is_symlink(home / "MATHDESK" / "Support"));
    EXPECT_EQ(read(home / "MATHDESK" / "MATHDESK"), "menu v2");
    EXPECT_EQ(read(home / "MATHDESK" / "Support" / "HNY.wav"), "tune");
    EXPECT_FALSE(fs::is_symlink(done.desktopFile));
    EXPECT_EQ(read(done.desktopFile), install::desktopEntry(done.folder));
    EXPECT_TRUE(done.kept.empty());
}

TEST_F(Install, IncompletePayloadIsRefusedAndTheEarlierCopyStays) {
    write(home / "MATHDESK" / "MATHDESK", "menu v1");
    fs::remove(payload / "MATHDESK");
    EXPECT_THROW(install::installSuite(payload, home), install::SetupError);
    EXPECT_EQ(read(home / "MATHDESK" / "MATHDESK"), "menu v1");
    EXPECT_FALSE(fs::exists(home / "applications" / "mathdesk.desktop"));
}

TEST_F(Install, DataFolderThatCannotBeMadeIsReported) {
    // A plain file where the data folder should be: no permission bits involved, so this holds
    // for every user.
    write(tmp.path / "home" / ".local", "not a folder");
    EXPECT_THROW(install::installSuite(payload, home), install::SetupError);
    EXPECT_EQ(read(tmp.path / "home" / ".local"), "not a folder");
}

} // namespace
