// The host services: path mapping, first fields, Latin-1 files, program starts.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/exchange.h"
#include "common/failure.h"
#include "common/latin1.h"
#include "platform/host.h"

namespace fs = std::filesystem;
using common::FailureCode;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const common::RuntimeFailure& e) {
        return e.number();
    }
    return 0;
}

// Each test works in a fresh temporary folder as its current directory.
class HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old = fs::current_path();
        dir = fs::temp_directory_path() /
              ("platform-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    fs::path old, dir;
    platform::HostServices host;
};

TEST(PathMapper, DriveLettersAndNonLetters) {
    platform::PathMapper m;
    struct Row {
        const char* win;
        const char* host; // nullptr: names no drive
    } rows[] = {
        {"C:\\", "/"},      {"c:\\no such\\thing.txt", "/no such/thing.txt"},
        {"D:\\", "/mnt/d"}, {"z:\\a\\b", "/mnt/z/a/b"},
        {"1:\\x", nullptr}, {":\\x", ":/x"}, // no drive letter: a relative path
        {"\\etc", "/etc"},
    };
    for (const auto& r : rows) {
        auto got = m.toHost(r.win);
        if (!r.host) {
            EXPECT_FALSE(got.has_value()) << r.win;
        } else {
            ASSERT_TRUE(got.has_value()) << r.win;
            EXPECT_EQ(*got, r.host) << r.win;
        }
    }
}

TEST_F(HostTest, ComponentsMatchWithoutCaseAndExeIsDropped) {
    fs::create_directories("Support");
    std::ofstream("Support/Determinant").put('x');
    std::ofstream("setup.exe").put('x');
    platform::PathMapper m;
    EXPECT_EQ(*m.toHost("support\\DETERMINANT.EXE"), "Support/Determinant");
    EXPECT_EQ(*m.toHost("Support\\Determinant.exe"), "Support/Determinant");
    EXPECT_EQ(*m.toHost("setup.exe"), "setup.exe") << "an existing .exe file keeps its name";
    EXPECT_EQ(*m.toHost("Support\\new.txt"), "Support/new.txt");
    m.setDriveRoot('C', dir.string());
    EXPECT_EQ(*m.toHost("C:\\SUPPORT"), dir.string() + "/Support");
    EXPECT_EQ(host.dirLookup("SUPPORT"), "Support") << "the name as stored";
    EXPECT_EQ(host.dirLookup("nothing"), "");
    EXPECT_EQ(host.dirLookup(""), "");
}

TEST(FirstField, AsAResultFileIsRead) {
    struct Row {
        const char* bytes;
        const char* field; // nullptr: no field
    } rows[] = {
        {"Root = 1.414, after 20 iterations\r\n", "Root = 1.414"},
        {"\"Root = 1.414, after 20 iterations\"\r\n", "Root = 1.414, after 20 iterations"},
        {"   \"quoted\" and more", "quoted"},
        {"plain line\r\nsecond", "plain line"},
        {"trailing blanks   ,x", "trailing blanks"},
        {"\"unterminated", "unterminated"},
        {"\r\n\r\n  value\r\n", "value"},
        {",starts with comma", ""},
        {"", nullptr},
        {"   \r\n  ", nullptr},
    };
    for (const auto& r : rows) {
        auto got = common::exchange::firstField(r.bytes);
        if (!r.field) {
            EXPECT_FALSE(got.has_value()) << r.bytes;
        } else {
            ASSERT_TRUE(got.has_value()) << r.bytes;
            EXPECT_EQ(got->latin1, r.field) << r.bytes;
            EXPECT_FALSE(got->cut) << r.bytes;
        }
    }
}

TEST(Latin1, OutsideCharactersBecomeQuestionMarks) {
    EXPECT_EQ(common::toLatin1("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(common::toLatin1("\xE2\x82\xAC 5"), "? 5");
    EXPECT_EQ(common::toLatin1("\xFF\xC3"), "??");
    EXPECT_EQ(common::fromLatin1("caf\xE9"), "caf\xC3\xA9");
}

TEST_F(HostTest, ExchangeFilesAreCrLfLatin1AndFailuresAreNamed) {
    host.writeLines("BISEC.txt", {"x^2-a", "2", "", "\xC3\xA9"});
    EXPECT_EQ(slurp("BISEC.txt"), "x^2-a\r\n2\r\n\r\n\xE9\r\n");
    host.writeLines("BISEC.txt", {"short"});
    EXPECT_EQ(slurp("BISEC.txt"), "short\r\n") << "an existing file is emptied first";
    EXPECT_EQ(host.readFirstField("bisec.TXT"), "short");
    EXPECT_EQ(failureOf([&] { host.readFirstField("BISECres.txt"); }), 53);
    std::ofstream("empty.txt").close();
    EXPECT_EQ(failureOf([&] { host.readFirstField("empty.txt"); }), 62);
    EXPECT_EQ(failureOf([&] { host.writeLines("nofolder\\x.txt", {"a"}); }), 76);
    EXPECT_EQ(failureOf([&] { host.deleteFile("gone.txt"); }), 53);
    host.deleteFile("BISEC.txt");
    EXPECT_FALSE(host.fileExists("BISEC.txt"));
    EXPECT_EQ(failureOf([&] { host.changeDirectory("nowhere"); }), 76);
    EXPECT_EQ(failureOf([&] { host.readFirstField("1:\\x"); }), 76);
    if (::geteuid() != 0) {
        fs::create_directories("ro");
        fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(failureOf([&] { host.writeLines("ro\\x.txt", {"a"}); }), 70);
    }
}

TEST_F(HostTest, CopyReplacesAnEarlierCopyWhole) {
    std::ofstream("src.bin") << "new contents";
    fs::create_directories("Startup");
    std::ofstream("Startup/DAYBOARD") << "old";
    host.copyFile("src.bin", "startup\\DAYBOARD.exe");
    EXPECT_EQ(slurp("Startup/DAYBOARD"), "new contents");
    EXPECT_EQ(failureOf([&] { host.copyFile("missing.bin", "x"); }), 53);
    EXPECT_EQ(failureOf([&] { host.copyFile("src.bin", "no\\such\\folder\\x"); }), 76);
}

TEST_F(HostTest, StartRunsTheNamedFileOnlyWithNoArgumentsInTheSameFolder) {
    fs::create_directories("Support");
    fs::copy_file(PROBE_PATH, "Support/PROBE");
    host.startProgram("Support\\PROBE.exe", 2);
    for (int i = 0; i < 200 && !fs::exists("probe.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::istringstream got(slurp("probe.txt"));
    std::string argc, cwd, style;
    std::getline(got, argc);
    std::getline(got, cwd);
    std::getline(got, style);
    EXPECT_EQ(argc, "1");
    EXPECT_EQ(fs::path(cwd), fs::canonical(dir));
    EXPECT_EQ(style, "2");
    // Missing, not executable, or only on PATH: the file-not-found failure.
    EXPECT_EQ(failureOf([&] { host.startProgram("Support\\NOTHERE.exe", 1); }), 53);
    std::ofstream("plain.txt") << "not a program";
    EXPECT_EQ(failureOf([&] { host.startProgram("plain.txt", 1); }), 53);
    EXPECT_EQ(failureOf([&] { host.startProgram("sh", 1); }), 53);
    EXPECT_EQ(failureOf([&] { host.startProgram("Support", 1); }), 53);
}

// What stands where a file should be decides: a link, FIFO or device is never opened (so
// nothing blocks and nothing behind a link is read or written), a folder is no file.
TEST_F(HostTest, LinksFifosAndFoldersAreRefusedAndWhatTheyLeadToIsUntouched) {
    std::ofstream("outside.txt") << "keep me";
    struct Row {
        const char* what;
        std::function<void()> plant;
        int writeFailure, readFailure;
    } rows[] = {
        {"a link", [] { fs::create_symlink("outside.txt", "x.txt"); }, 75, 75},
        {"a dangling link", [] { fs::create_symlink("nowhere.txt", "x.txt"); }, 75, 75},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("x.txt", 0644), 0); }, 75, 75},
        {"a folder", [] { fs::create_directory("x.txt"); }, 70, 53},
        {"a device", [] { fs::create_symlink("/dev/zero", "x.txt"); }, 75, 75},
    };
    for (const auto& r : rows) {
        r.plant();
        EXPECT_EQ(failureOf([&] { host.writeLines("x.txt", {"written"}); }), r.writeFailure)
            << r.what;
        EXPECT_EQ(failureOf([&] { host.readFirstField("x.txt"); }), r.readFailure) << r.what;
        EXPECT_FALSE(host.fileExists("x.txt")) << r.what;
        EXPECT_EQ(slurp("outside.txt"), "keep me") << r.what;
        EXPECT_FALSE(fs::exists("nowhere.txt")) << r.what;
        // A copy is refused the same way.
        std::ofstream("src.bin") << "copied";
        EXPECT_EQ(failureOf([&] { host.copyFile("src.bin", "x.txt"); }), r.writeFailure) << r.what;
        EXPECT_EQ(slurp("outside.txt"), "keep me") << r.what;
        fs::remove_all("x.txt");
        // Nothing of the refused writes is left beside it.
        for (const auto& e : fs::directory_iterator("."))
            EXPECT_EQ(e.path().filename().string().find(".x.txt."), std::string::npos) << r.what;
    }
}

TEST_F(HostTest, WritesLeaveNoTemporaryFilesAndRemoveCrashedWritersLeftovers) {
    // 99999999 is above any process id the kernel hands out: that writer is gone.
    std::ofstream(".BISEC.txt.99999999.abcdef") << "half";
    std::ofstream(".BISEC.txt." + std::to_string(::getpid()) + ".inwork") << "mine";
    host.writeLines("BISEC.txt", {"x"});
    EXPECT_FALSE(fs::exists(".BISEC.txt.99999999.abcdef"));
    EXPECT_TRUE(fs::exists(".BISEC.txt." + std::to_string(::getpid()) + ".inwork"))
        << "a live writer's file stays";
    std::ofstream("BISECres.txt") << "\"Root = 99 (left over)\"";
    EXPECT_TRUE(host.removeLeftover("BISECres.txt"));
    EXPECT_FALSE(fs::exists("BISECres.txt"));
    EXPECT_FALSE(host.removeLeftover("BISECres.txt"));
}

// A write that fails part way (here a file-size limit stands in for a full disk) leaves the
// earlier file whole and nothing beside it.
TEST_F(HostTest, AFailedWriteLeavesTheEarlierFileAndNoPartialOne) {
    host.writeLines("BISEC.txt", {"x^2-a", "2", "1", "2"});
    const std::string before = slurp("BISEC.txt");
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int failure = failureOf([&] { host.writeLines("BISEC.txt", {"x^3-b", "3", "1", "2"}); });
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(failure, 68);
    EXPECT_EQ(slurp("BISEC.txt"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(HostTest, CopyingAnEmptyFileSucceeds) {
    std::ofstream("empty.bin").close();
    fs::create_directories("Startup");
    host.copyFile("empty.bin", "Startup\\DAYBOARD.exe");
    EXPECT_TRUE(fs::is_regular_file("Startup/DAYBOARD"));
    EXPECT_EQ(fs::file_size("Startup/DAYBOARD"), 0u);
    ASSERT_EQ(::mkfifo("fifo.bin", 0644), 0);
    EXPECT_EQ(failureOf([&] { host.copyFile("fifo.bin", "Startup\\DAYBOARD.exe"); }), 53)
        << "a FIFO is no file to copy, and never blocks";
}

TEST_F(HostTest, AHugeResultIsCutAndOnlyItsStartIsRead) {
    {
        std::ofstream out("BISECres.txt", std::ios::binary);
        out << "\"" << std::string(10u << 20, 'x') << "\"\r\n";
    }
    std::string field = host.readFirstField("BISECres.txt");
    EXPECT_EQ(field, std::string(common::exchange::kMaxFieldBytes, 'x') + "\xE2\x80\xA6");
    std::ofstream("short.txt", std::ios::binary) << "\"" << std::string(65536, 'y') << "\"";
    EXPECT_EQ(host.readFirstField("short.txt"), std::string(65536, 'y')) << "64 KB is not cut";
}

// The started program is watched: running until it ends, however it ends; a request's lock is
// held by the program started under it, so it outlives a window that closes first.
TEST_F(HostTest, TheStartedProgramIsWatchedAndHoldsThePendingRequestsLock) {
    fs::create_directories("Support");
    std::ofstream("Support/SLEEPER") << "#!/bin/sh\necho $$ > sleeper.pid\nexec sleep 60\n";
    fs::permissions("Support/SLEEPER", fs::perms::owner_all);
    EXPECT_FALSE(host.programRunning("Support\\SLEEPER.exe")) << "nothing started yet";
    long pid = 0;
    {
        platform::HostServices window;
        ASSERT_TRUE(window.lockRequest("BISEC.txt"));
        EXPECT_TRUE(window.lockRequest("BISEC.txt")) << "its own lock again";
        EXPECT_FALSE(host.lockRequest("BISEC.txt")) << "a second window in the folder waits";
        EXPECT_TRUE(host.lockRequest("AREATHIRD.txt")) << "another program does not";
        host.releaseRequest("AREATHIRD.txt");
        window.startProgram("Support\\SLEEPER.exe", 2);
        for (int i = 0; i < 500 && !(std::ifstream("sleeper.pid") >> pid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(window.programRunning("Support\\SLEEPER.exe"));
        EXPECT_FALSE(host.programRunning("Support\\SLEEPER.exe")) << "not started by this one";
    } // the window closes while its engine runs
    EXPECT_FALSE(host.lockRequest("BISEC.txt")) << "the running engine still holds the lock";
    platform::HostServices again;
    again.startProgram("Support\\SLEEPER.exe", 2);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    bool free = false;
    for (int i = 0; i < 500 && !(free = host.lockRequest("BISEC.txt")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(free) << "a killed holder's lock goes with it";
    host.releaseRequest("BISEC.txt");
    EXPECT_FALSE(fs::exists(".BISEC.txt.lock")) << "released: the lock file is gone";
    long second = 0;
    for (int i = 0; i < 500 && (!(std::ifstream("sleeper.pid") >> second) || second == pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(second, pid);
    EXPECT_TRUE(again.programRunning("Support\\SLEEPER.exe"));
    ASSERT_EQ(::kill(static_cast<pid_t>(second), SIGKILL), 0);
    bool ended = false;
    for (int i = 0; i < 500 && !(ended = !again.programRunning("Support\\SLEEPER.exe")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ended);
}

// The menu works from its program's folder; the installed suite's launcher names the user's
// own folder instead, and only an absolute name counts.
TEST_F(HostTest, TheProgramFolderIsTheExecutablesUnlessTheLauncherNamesOne) {
    const fs::path own = fs::canonical("/proc/self/exe").parent_path();
    ::unsetenv("MATHDESK_FOLDER");
    EXPECT_EQ(fs::path(host.programFolder()), own);
    const std::string blanks = (dir / "state with blanks/mathdesk").string();
    ::setenv("MATHDESK_FOLDER", blanks.c_str(), 1);
    EXPECT_EQ(host.programFolder(), blanks);
    ::setenv("MATHDESK_FOLDER", "relative/mathdesk", 1);
    EXPECT_EQ(fs::path(host.programFolder()), own);
    ::setenv("MATHDESK_FOLDER", "", 1);
    EXPECT_EQ(fs::path(host.programFolder()), own);
    ::unsetenv("MATHDESK_FOLDER");
}

TEST_F(HostTest, SoundsNeverFail) {
    host.playSound("Support\\Welcome.wav");
    host.playSound("c:\\windows\\Media\\tada.wav");
    host.beep();
    // Held, as an on-screen program holds them until its first frame, then let go.
    host.holdSounds();
    host.playSound("Support\\Welcome.wav");
    host.beep();
    host.releaseSounds();
    host.releaseSounds();
    SUCCEED();
}

} // namespace
