// The safe file work at its edges: the reader's size cap, and the races that no sequential test
// reaches (a link swapped in between the look and the open, a temporary name guessed and planted
// by another user, a lock file replaced while it is locked), played through the race hook.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/safefile.h"

namespace platform::files {
namespace {

namespace fs = std::filesystem;

class SafeFile : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/safefile-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        setRaceHook(nullptr);
        fs::remove_all(dir);
    }
    static void put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string get(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};

TEST_F(SafeFile, TheSizeCapIsInclusive) {
    struct Case {
        const char* label;
        std::size_t size;
        bool whole;
        Problem problem;
        std::size_t read;
    };
    const Case cases[] = {
        {"exactly the cap, whole", 8, true, Problem::None, 8},
        {"one past the cap, whole", 9, true, Problem::TooLarge, 0},
        {"one past the cap, its start", 9, false, Problem::None, 8},
        {"below the cap", 7, true, Problem::None, 7},
        {"empty", 0, true, Problem::None, 0},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "f.txt";
        put(file, std::string(c.size, 'a'));
        Read r = readFile(file.string(), 8, c.whole);
        EXPECT_EQ(r.problem, c.problem) << c.label;
        EXPECT_EQ(r.bytes.size(), c.read) << c.label;
    }
}

// What the hooks below act on; one test at a time sets them.
fs::path gSecret, gTarget;
int gCalls = 0;

TEST_F(SafeFile, ALinkSwappedInBeforeTheOpenIsNotFollowed) {
    gSecret = dir / "secret";
    gTarget = dir / "BISECres.txt";
    put(gSecret, "the other user's secret");
    put(gTarget, "\"Root = 1\"");
    setRaceHook([](Moment m, const std::string&) {
        if (m != Moment::BeforeRead) return;
        fs::remove(gTarget);
        fs::create_symlink(gSecret, gTarget);
    });
    Read r = readFile(gTarget.string(), 1024, false);
    EXPECT_EQ(r.problem, Problem::NotRegular);
    EXPECT_EQ(r.bytes, "");
}

TEST_F(SafeFile, APlantedTemporaryNameIsNeitherFollowedNorUsed) {
    gSecret = dir / "victim";
    gTarget = dir / "BISEC.txt";
    put(gSecret, "untouched");
    gCalls = 0;
    // The first name the writer tries is taken by a link, as if another user had guessed it.
    setRaceHook([](Moment m, const std::string& temp) {
        if (m == Moment::BeforeTemp && gCalls++ == 0) fs::create_symlink(gSecret, temp);
    });
    Wrote w = writeFile(gTarget.string(), "x-1\r\n");
    setRaceHook(nullptr);
    ASSERT_TRUE(w.ok());
    EXPECT_GE(gCalls, 2);
    EXPECT_EQ(get(gTarget), "x-1\r\n");
    EXPECT_EQ(get(gSecret), "untouched");
    std::size_t links = 0;
    for (const auto& e : fs::directory_iterator(dir))
        links += fs::is_symlink(e.symlink_status());
    EXPECT_EQ(links, 1u) << "the planted link stays a link";
}

TEST_F(SafeFile, ALockFileReplacedWhileLockingIsLockedAgainUnderItsName) {
    gTarget = dir / ".BISEC.txt.lock";
    gSecret = dir / "replacement";
    gCalls = 0;
    // Between the lock and the check of its name, another holder finishes and a new file takes
    // the name: a lock on the old file would lock nothing anyone else opens.
    setRaceHook([](Moment m, const std::string&) {
        if (m != Moment::AfterLock || gCalls++ != 0) return;
        put(gSecret, "");
        fs::rename(gSecret, gTarget);
    });
    bool busy = true;
    int fd = takeLock(gTarget.string(), busy);
    setRaceHook(nullptr);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(busy);
    EXPECT_GE(gCalls, 2);
    struct stat held {
    }, named{};
    ASSERT_EQ(::fstat(fd, &held), 0);
    ASSERT_EQ(::lstat(gTarget.c_str(), &named), 0);
    EXPECT_EQ(held.st_ino, named.st_ino);
    dropLock(fd, gTarget.string());
}

} // namespace
} // namespace platform::files
