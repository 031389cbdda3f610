// Grids of entry boxes: block paste, CSV save and load through the file dialog, and the keys a
// window declares (Enter presses its compute button, Esc closes it).
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/app.h"
#include "forms/grid.h"
#include "platform/fake.h"
#include "platform/safefile.h"

namespace {

struct Dialogs : forms::Dialogs {
    std::vector<std::string> log;
    std::vector<std::string> files;
    void messageBox(const std::string& t, int s, const std::string& title) override {
        log.push_back("msgbox " + std::to_string(s) + " " + title + ": " + t);
    }
    std::string inputBox(const std::string&, const std::string&) override { return ""; }
    void failureBox(const std::string&, const common::RuntimeFailure& f) override {
        log.push_back("failure " + std::to_string(f.number()));
    }
    std::string chooseFile(const forms::FileRequest& r) override {
        log.push_back(std::string(r.mode == forms::FileRequest::Mode::Save ? "save " : "open ") +
                      r.suggestedName);
        if (files.empty()) return "";
        std::string f = files.front();
        files.erase(files.begin());
        return f;
    }
};

// A grid of rows by columns over one set, built by Take Input from the order box, which must
// hold 1 to 4; every Change is logged as the window's own rules would see it.
struct GridWin : forms::Form {
    explicit GridWin(forms::App& a) : Form(a, "frmGRID") {
        cmdFIND.setVisible(false);
        cmdINPUT.events.Click = [this] {
            const std::string t = Order.text();
            if (t.size() != 1 || t[0] < '1' || t[0] > '4') {
                app().MsgBox("bad order", 48, "Order");
                return;
            }
            n = t[0] - '0';
            for (int i = 1; i <= n * (n + 1); ++i)
                Box.Load(i).setVisible(true);
            cmdINPUT.setEnabled(false);
            cmdFIND.setVisible(true);
        };
        cmdFIND.events.Click = [this] { log.push_back("find"); };
        Box.events.Change = [this](int i) { log.push_back("change " + std::to_string(i)); };
        setDefaultButtons({&cmdINPUT, &cmdFIND});
        // n rows of n + 1 columns: a system's coefficients and its right-hand side.
        forms::GridSpec g;
        g.rows = [this] { return n; };
        g.columns = [this](int) { return n + 1; };
        g.cell = forms::cellsOf(Box, [this](int r, int c) { return r * (n + 1) + c + 1; });
        g.built = [this] { return !cmdINPUT.enabled(); };
        g.orderBox = &Order;
        g.buildButton = &cmdINPUT;
        g.orderFor = [](const forms::Rows& t) {
            for (const auto& row : t)
                if (row.size() != t.size() + 1) return std::string();
            return std::to_string(t.size());
        };
        g.fileName = "system.csv";
        declareGrid(std::move(g));
    }
    std::string text(int r, int c) const { return Box[r * (n + 1) + c + 1].text(); }

    forms::TextBox Order{*this, "Order"};
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::ControlSet<forms::TextBox> Box{*this, "Box"};
    int n = 0;
    std::vector<std::string> log;
};

struct GridTest : ::testing::Test {
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("grid-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    GridWin& built(int order) {
        GridWin& w = app.form<GridWin>();
        w.show();
        w.Order.setText(std::to_string(order));
        app.dispatch([&w] { w.cmdINPUT.events.Click(); });
        w.log.clear();
        return w;
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
    platform::FakeServices services{[](const std::string&) {}};
    Dialogs dialogs;
    forms::FixedMeasure measure;
    forms::App app{"PROG", services, dialogs, measure};
};

TEST(GridText, BlocksSplitAtTabsOrElseAtBlanks) {
    struct Case {
        const char* name;
        std::string text;
        forms::Rows expected;
    } cases[] = {
        {"spreadsheet rows", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"an empty cell between tabs", "1\t\t3\n", {{"1", "", "3"}}},
        {"blank-separated runs", "  -2.5   1e3 \n7 8", {{"-2.5", "1e3"}, {"7", "8"}}},
        {"one value", "42", {{"42"}}},
        {"trailing empty lines dropped", "1 2\n\n\n", {{"1", "2"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forms::parseBlock(c.text), c.expected) << c.name;
}

TEST(GridText, CsvQuotesWhatNeedsItAndReadsItBack) {
    const forms::Rows t = {{"1", "-2.5", ""}, {"a,b", "say \"hi\"", " 3 "}, {"x"}};
    const std::string csv = forms::toCsv(t);
    EXPECT_EQ(csv, "1,-2.5,\r\n\"a,b\",\"say \"\"hi\"\"\",\" 3 \"\r\nx\r\n");
    EXPECT_EQ(forms::parseCsv(csv), t);
    // Written by other tools: LF line ends, no final line end, a blank line at the end.
    EXPECT_EQ(forms::parseCsv("1,2\n3,4"), (forms::Rows{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(forms::parseCsv("1,2\n\n"), (forms::Rows{{"1", "2"}}));
    EXPECT_TRUE(forms::parseCsv("").empty());
}

TEST_F(GridTest, APasteFillsFromTheFocusedBoxAndRunsEachChange) {
    GridWin& w = built(2); // 2 rows of 3 boxes: 1 2 3 / 4 5 6
    w.focusTo(&w.Box[2]);
    bool used = false;
    app.dispatch([&] { used = w.pasteInto(w.Box[2], "7\t8\r\n9\t10\r\n"); });
    EXPECT_TRUE(used);
    EXPECT_EQ(w.text(0, 1), "7");
    EXPECT_EQ(w.text(0, 2), "8");
    EXPECT_EQ(w.text(1, 1), "9");
    EXPECT_EQ(w.text(1, 2), "10");
    EXPECT_EQ(w.text(0, 0), "") << "boxes before the focused one are left alone";
    EXPECT_EQ(w.log, (std::vector<std::string>{"change 2", "change 3", "change 5", "change 6"}));
}

TEST_F(GridTest, ABlockTooLargeIsRefusedWithItsSizeAndChangesNothing) {
    GridWin& w = built(2);
    bool used = false;
    app.dispatch([&] { used = w.pasteInto(w.Box[2], "1 2 3\n4 5 6\n"); });
    EXPECT_TRUE(used) << "refused, not handed to the box as text";
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(dialogs.log[0], "msgbox 48 Paste: The pasted block is 2 rows by 3 columns; from "
                              "this box the grid has room for 2 rows by 2 columns. Nothing was "
                              "changed.");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(w.text(r, c), "");
    EXPECT_TRUE(w.log.empty());
}

TEST_F(GridTest, OneValueOrABoxOutsideTheGridIsNoBlock) {
    GridWin& w = built(1);
    bool used = true;
    app.dispatch([&] { used = w.pasteInto(w.Box[1], "12.5\n"); });
    EXPECT_FALSE(used);
    app.dispatch([&] { used = w.pasteInto(w.Order, "1\t2"); });
    EXPECT_FALSE(used) << "the order box is not a box of the grid";
}

TEST_F(GridTest, SaveThenLoadIntoAFreshWindowBuildsTheSameGrid) {
    GridWin& w = built(2);
    const char* values[2][3] = {{"1", "-2.5", "1e3"}, {"a,b", "", "0.50"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            w.Box[r * 3 + c + 1].setText(values[r][c]);
    dialogs.files = {path("out.csv")};
    app.dispatch([&] { w.keyCommand(forms::Key::Save, &w.Box[1]); });
    EXPECT_EQ(read(path("out.csv")), "1,-2.5,1e3\r\n\"a,b\",,0.50\r\n");
    EXPECT_EQ(dialogs.log.front(), "save system.csv");
    EXPECT_EQ(dialogs.log.back(),
              "msgbox 64 Save: The grid was saved to \"" + path("out.csv") + "\".");

    // A second window: the order box is set from the file and Take Input builds the grid.
    forms::App app2{"PROG", services, dialogs, measure};
    GridWin& fresh = app2.form<GridWin>();
    fresh.show();
    dialogs.files = {path("out.csv")};
    app2.dispatch([&] { fresh.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(fresh.Order.text(), "2");
    ASSERT_EQ(fresh.n, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(fresh.text(r, c), values[r][c]) << r << "," << c;
    EXPECT_EQ(fresh.log.size(), 5u) << "every box whose text changed ran its Change";
}

TEST_F(GridTest, LoadingRefusesWhatDoesNotFit) {
    std::ofstream(path("wide.csv")) << "1,2,3,4\n5,6,7,8\n";
    std::ofstream(path("big.csv")) << "1,2,3\n4,5,6\n7,8,9\n";
    std::ofstream(path("huge.csv")) << "1,2,3,4,5,6\n1,2,3,4,5,6\n1,2,3,4,5,6\n1,2,3,4,5,6\n"
                                       "1,2,3,4,5,6\n";

    // Before Take Input: a shape of no grid, and an order the window refuses with its message.
    GridWin& w = app.form<GridWin>();
    w.show();
    dialogs.files = {path("wide.csv"), path("huge.csv")};
    app.dispatch([&] { w.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(dialogs.log.back(), "msgbox 48 Open: The file \"" + path("wide.csv") +
                                      "\" holds 2 rows by 4 columns, which is no grid of this "
                                      "window.");
    app.dispatch([&] { w.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(dialogs.log.back(), "msgbox 48 Order: bad order");
    EXPECT_EQ(w.n, 0);

    // A built grid of order 2 takes no file of 3 rows.
    GridWin& b = built(2);
    dialogs.files = {path("big.csv")};
    app.dispatch([&] { b.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(dialogs.log.back(), "msgbox 48 Open: The file is 3 rows by 3 columns; from this "
                                  "box the grid has room for 2 rows by 3 columns. Nothing was "
                                  "changed.");
    EXPECT_TRUE(b.log.empty());

    // A missing file and a cancelled dialog.
    dialogs.files = {path("none.csv")};
    app.dispatch([&] { b.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(dialogs.log.back(),
              "msgbox 48 Open: The file \"" + path("none.csv") + "\" could not be read.");
    const auto before = dialogs.log.size();
    app.dispatch([&] { b.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(dialogs.log.size(), before + 1) << "only the dialog itself";
}

TEST_F(GridTest, LoadingReadsOnlyASmallRegularFile) {
    // A folder, a device that never ends, a FIFO that would block its reader, and a file far
    // larger than any grid, each picked by mistake: a message, and the grid as it was.
    std::filesystem::create_directories(path("folder.csv"));
    ASSERT_EQ(mkfifo(path("fifo.csv").c_str(), 0600), 0);
    std::ofstream(path("large.csv")) << std::string(2u << 20, '1');
    GridWin& b = built(2);
    const struct {
        std::string file, message;
    } cases[] = {
        {path("folder.csv"), "could not be read."},
        {"/dev/zero", "could not be read."},
        {path("fifo.csv"), "could not be read."},
        {path("large.csv"), "is too large for a grid."},
    };
    for (const auto& c : cases) {
        dialogs.files = {c.file};
        app.dispatch([&] { b.keyCommand(forms::Key::Open, nullptr); });
        EXPECT_EQ(dialogs.log.back(), "msgbox 48 Open: The file \"" + c.file + "\" " + c.message);
        EXPECT_TRUE(b.log.empty()) << c.file;
    }
}

TEST_F(GridTest, SavingOverAFifoIsRefusedUnopened) {
    // Opening a FIFO with no reader to write would block the window for good.
    ASSERT_EQ(mkfifo(path("fifo.csv").c_str(), 0600), 0);
    GridWin& b = built(2);
    dialogs.files = {path("fifo.csv")};
    app.dispatch([&] { b.keyCommand(forms::Key::Save, nullptr); });
    EXPECT_EQ(dialogs.log.back(), "msgbox 48 Save: The grid could not be written to \"" +
                                      path("fifo.csv") +
                                      "\": it is a link, FIFO or device, not a file.");
}

// A disk that takes the first 4096 bytes of a write and then has no room left.
ssize_t fullAfter4096(int fd, const void* data, std::size_t size) {
    static std::size_t written = 0;
    if (size == 0) return 0;
    if (fd < 0) { // the test's reset
        written = 0;
        return 0;
    }
    if (written >= 4096) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min(size, 4096 - written);
    const ssize_t w = ::write(fd, data, n);
    if (w > 0) written += static_cast<std::size_t>(w);
    return w;
}

// Root writes into any folder: the save is tried with an ordinary user's file permissions.
struct AsOrdinaryUser {
    AsOrdinaryUser() {
        if (::geteuid() == 0) ::setfsuid(65534);
    }
    ~AsOrdinaryUser() {
        if (::geteuid() == 0) ::setfsuid(0);
    }
};

// A save that fails leaves the earlier file as it was, no temporary beside it, and says why.
TEST_F(GridTest, AFailedSaveKeepsTheEarlierFileAndSaysWhy) {
    namespace fs = std::filesystem;
    const std::string earlier = "1,2,3\r\n4,5,6\r\n";
    struct Row {
        const char* label;
        std::string file; // below the test's folder
        const char* why;
        bool replaced;
        bool fullDisk = false;
    } rows[] = {
        {"a full disk", "open/grid.csv", "the disk is full", true, true},
        {"a folder that is not writable", "readonly/grid.csv", "the folder is not writable", true},
        {"a file made read-only", "open/locked.csv", "the file is read-only", true},
        {"a folder that is not there", "missing/grid.csv", "the folder does not exist", false},
        {"a folder where the file should be", "open/folder.csv", "a folder of that name is there",
         false},
    };
    // Everyone may pass through and write, but for the read-only folder and file.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(path("open/folder.csv"));
    fs::create_directories(path("readonly"));
    fs::permissions(path("open"), fs::perms::all);
    for (const char* f : {"open/grid.csv", "open/locked.csv", "readonly/grid.csv"}) {
        std::ofstream(path(f), std::ios::binary) << earlier;
        fs::permissions(path(f), fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::group_write |
                                     fs::perms::others_read | fs::perms::others_write);
    }
    fs::permissions(path("open/locked.csv"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(path("readonly"), fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    GridWin& w = built(4);
    // Far more than the 4096 bytes the full disk takes.
    for (int i = 1; i <= 20; ++i)
        w.Box[i].setText(std::string(300, static_cast<char>('0' + i % 10)));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        if (r.fullDisk) {
            fullAfter4096(-1, nullptr, 1);
            platform::files::setWriteCall(&fullAfter4096);
        }
        dialogs.files = {path(r.file)};
        {
            AsOrdinaryUser user;
            app.dispatch([&] { w.keyCommand(forms::Key::Save, nullptr); });
        }
        platform::files::setWriteCall(nullptr);
        EXPECT_EQ(dialogs.log.back(),
                  "msgbox 48 Save: The grid could not be written to \"" + path(r.file) + "\": " +
                      r.why + "." + (r.replaced ? " The file already there is unchanged." : ""));
        if (r.replaced) {
            EXPECT_EQ(read(path(r.file)), earlier);
        }
        const auto parent = fs::path(path(r.file)).parent_path();
        if (fs::exists(parent)) {
            for (const auto& e : fs::directory_iterator(parent))
                EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path();
        }
    }
    fs::permissions(path("readonly"), fs::perms::owner_all);
}

// A save replaces the file whole and keeps what the user set up: its permission bits, and a
// link's target rather than the link.
TEST_F(GridTest, ASaveReplacesTheFileWholeKeepingItsModeAndLinks) {
    std::ofstream(path("kept.csv"), std::ios::binary) << std::string(10000, 'x');
    std::filesystem::permissions(path("kept.csv"), std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write |
                                                       std::filesystem::perms::group_read);
    std::ofstream(path("target.csv"), std::ios::binary) << "old";
    std::filesystem::create_symlink("target.csv", path("link.csv"));
    GridWin& w = built(1);
    w.Box[1].setText("7");
    w.Box[2].setText("8");
    dialogs.files = {path("kept.csv"), path("link.csv")};
    app.dispatch([&] { w.keyCommand(forms::Key::Save, nullptr); });
    app.dispatch([&] { w.keyCommand(forms::Key::Save, nullptr); });
    EXPECT_EQ(read(path("kept.csv")), "7,8\r\n");
    EXPECT_EQ(std::filesystem::status(path("kept.csv")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.csv")));
    EXPECT_EQ(read(path("target.csv")), "7,8\r\n");
    EXPECT_EQ(dialogs.log.back(),
              "msgbox 64 Save: The grid was saved to \"" + path("link.csv") + "\".");
}

// Spreadsheets' "CSV UTF-8" begins with a byte-order mark; the first box gets the number alone.
// A file with no value in it says so, before Take Input and after.
TEST_F(GridTest, AByteOrderMarkIsSkippedAndAnEmptyFileHoldsNoNumbers) {
    std::ofstream(path("bom.csv"), std::ios::binary) << "\xEF\xBB\xBF"
                                                        "1,2\r\n";
    std::ofstream(path("empty.csv"), std::ios::binary).close();
    std::ofstream(path("blank.csv"), std::ios::binary) << ",\r\n \r\n";
    GridWin& w = app.form<GridWin>();
    w.show();
    dialogs.files = {path("empty.csv"), path("blank.csv"), path("bom.csv")};
    for (const char* name : {"empty.csv", "blank.csv"}) {
        app.dispatch([&] { w.keyCommand(forms::Key::Open, nullptr); });
        EXPECT_EQ(dialogs.log.back(),
                  "msgbox 48 Open: The file \"" + path(name) + "\" holds no numbers.");
        EXPECT_EQ(w.n, 0) << name;
    }
    app.dispatch([&] { w.keyCommand(forms::Key::Open, nullptr); });
    ASSERT_EQ(w.n, 1);
    EXPECT_EQ(w.text(0, 0), "1");
    EXPECT_EQ(w.text(0, 1), "2");
    dialogs.files = {path("empty.csv")};
    app.dispatch([&] { w.keyCommand(forms::Key::Open, nullptr); });
    EXPECT_EQ(dialogs.log.back(),
              "msgbox 48 Open: The file \"" + path("empty.csv") + "\" holds no numbers.");
    EXPECT_EQ(w.text(0, 0), "1") << "the grid as it was";
    EXPECT_EQ(forms::parseCsv("\xEF\xBB\xBF\"a\",b\n"), (forms::Rows{{"a", "b"}}));
}

TEST_F(GridTest, SavingBeforeTakeInputSaysThereIsNothingToSave) {
    GridWin& w = app.form<GridWin>();
    w.show();
    app.dispatch([&] { w.keyCommand(forms::Key::Save, nullptr); });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"msgbox 48 Save: There is no grid to save "
                                                     "yet."}));
}

TEST_F(GridTest, EnterPressesTheFirstShownEnabledComputeButton) {
    GridWin& w = app.form<GridWin>();
    w.show();
    bool used = false;
    app.dispatch([&] { used = w.keyCommand(forms::Key::Enter, &w.cmdINPUT); });
    EXPECT_FALSE(used) << "Enter on a button is the button's own";
    w.Order.setText("1");
    app.dispatch([&] { used = w.keyCommand(forms::Key::Enter, &w.Order); });
    EXPECT_TRUE(used);
    EXPECT_EQ(w.n, 1) << "Take Input was pressed";
    app.dispatch([&] { used = w.keyCommand(forms::Key::Enter, &w.Box[1]); });
    EXPECT_EQ(w.log.back(), "find") << "Take Input is disabled now, Find stands in its place";
    EXPECT_EQ(w.focused(), &w.cmdFIND) << "the focus went to the button, as a click moves it";
    EXPECT_FALSE(w.keyCommand(forms::Key::Escape, nullptr)) << "a main window stays";
    w.setCancelCloses(true);
    EXPECT_TRUE(w.keyCommand(forms::Key::Escape, nullptr));
}

} // namespace
