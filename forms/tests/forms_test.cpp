// The forms model on its own: control sets, focus events, the failure trap, activation,
// window geometry and self-sizing labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/browser.h"
#include "forms/controlset.h"
#include "forms/table.h"
#include "platform/fake.h"

namespace {

struct Recorder : forms::Dialogs {
    std::vector<std::string> log;
    void messageBox(const std::string& t, int s, const std::string& title) override {
        log.push_back("msgbox " + std::to_string(s) + " " + title + ": " + t);
    }
    std::string inputBox(const std::string&, const std::string&) override { return "typed"; }
    void failureBox(const std::string& p, const common::RuntimeFailure& f) override {
        log.push_back("failure " + p + " " + std::to_string(f.number()) + " " + f.description());
    }
};

struct Win : forms::Form {
    explicit Win(forms::App& a) : Form(a, "frmWIN") {
        A.setGeometry(10, 20, 300, 40);
        A.setFont({"Arial", 12, true, false});
        A.setText("design");
        A.setBackColor(0x00C0C0FF);
        Set[0].setGeometry(100, 200, 975, 285);
        Set[0].setText("zero");
        Set.events.GotFocus = [this](int i) { log.push_back("got " + std::to_string(i)); };
        Set.events.LostFocus = [this](int i) { log.push_back("lost " + std::to_string(i)); };
    }
    void Form_Activate() override { log.push_back("activate"); }
    forms::TextBox A{*this, "A"};
    forms::ControlSet<forms::TextBox> Set{*this, "Set"};
    std::vector<std::string> log;
};

struct Fixture : ::testing::Test {
    platform::FakeServices services{[](const std::string&) {}};
    Recorder dialogs;
    forms::FixedMeasure measure;
    forms::App app{"PROG", services, dialogs, measure};
};

using ControlSetTest = Fixture;

TEST_F(ControlSetTest, LoadCopiesElementZeroHiddenAndMissingElementsFail) {
    Win& w = app.form<Win>();
    auto& e = w.Set.Load(3);
    EXPECT_FALSE(e.visible());
    EXPECT_EQ(e.text(), "zero");
    EXPECT_EQ(e.width(), 975);
    EXPECT_EQ(e.fullName(), "Set(3)");
    EXPECT_EQ(w.find("Set(3)"), &e);
    EXPECT_EQ(&w.Set.Load(3), &e) << "loading an existing element changes nothing";
    EXPECT_EQ(w.Set.ubound(), 3);
    try {
        (void)w.Set[2];
        FAIL() << "element 2 was never loaded";
    } catch (const common::RuntimeFailure& f) {
        EXPECT_EQ(f.number(), 9);
    }
    EXPECT_THROW(w.Set.Load(32768), common::RuntimeFailure);
    EXPECT_THROW(w.Set.Load(-1), common::RuntimeFailure);
}

TEST_F(ControlSetTest, FocusMovesLostBeforeGotWithTheIndex) {
    Win& w = app.form<Win>();
    w.Set.Load(1).setVisible(true);
    w.Set.Load(2).setVisible(true);
    app.dispatch([&] {
        w.Set[1].setFocus();
        w.Set[2].setFocus();
        w.Set[2].setFocus();
    });
    EXPECT_EQ(w.log, (std::vector<std::string>{"got 1", "lost 1", "got 2"}));
}

// A LostFocus handler that sends the focus elsewhere wins: the control the user was moving to
// never gets its GotFocus, and the focus stays where the handler put it.
TEST_F(ControlSetTest, ALostFocusHandlerThatMovesTheFocusWins) {
    Win& w = app.form<Win>();
    for (int i = 1; i <= 3; ++i)
        w.Set.Load(i).setVisible(true);
    w.Set.events.LostFocus = [&w](int i) {
        w.log.push_back("lost " + std::to_string(i));
        if (i == 1) w.Set[3].setFocus();
    };
    app.dispatch([&] {
        w.Set[1].setFocus();
        w.Set[2].setFocus();
    });
    EXPECT_EQ(w.focused(), &w.Set[3]);
    const auto& log = w.log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "got 2"), 0) << ::testing::PrintToString(log);
    EXPECT_EQ(std::count(log.begin(), log.end(), "got 3"), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(log.back(), "got 3");
}

using TrapTest = Fixture;

// What escapes an action is reported by its number: the run-time failures as they are, an index
// past a container as the subscript failure, anything else of ours as the internal error.
TEST_F(TrapTest, EveryEscapeIsReportedByItsNumber) {
    const struct {
        const char* label;
        std::function<void()> action;
        std::string reported;
    } cases[] = {
        {"overflow", [] { common::fail(common::FailureCode::Overflow); },
         "failure PROG 6 Overflow"},
        {"subscript failure", [] { common::fail(common::FailureCode::SubscriptOutOfRange); },
         "failure PROG 9 Subscript out of range"},
        {"an index past a container",
         [] {
             std::vector<int> v(3);
             (void)v.at(3);
         },
         "failure PROG 9 Subscript out of range"},
        {"any other exception", [] { throw std::runtime_error("ours"); },
         "failure PROG " +
             std::to_string(common::RuntimeFailure(common::FailureCode::InternalError).number()) +
             " Internal error"},
    };
    for (const auto& c : cases) {
        dialogs.log.clear();
        app.dispatch(c.action);
        EXPECT_EQ(dialogs.log, std::vector<std::string>{c.reported}) << c.label;
        EXPECT_FALSE(app.ended()) << c.label;
    }
}

TEST_F(TrapTest, AFailureEndsOnlyTheActionAndIsReportedOnce) {
    Win& w = app.form<Win>();
    bool after = false;
    app.dispatch([&] {
        w.A.setText("kept");
        common::fail(common::FailureCode::Overflow);
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(w.A.text(), "kept");
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(dialogs.log[0], "failure PROG 6 Overflow");
    // A handler raised by code inside an action hands its failure to that action's trap.
    w.Set.events.Change = [](int) { common::fail(common::FailureCode::DivisionByZero); };
    bool rest = false;
    app.dispatch([&] {
        w.Set[0].setText("changed");
        rest = true;
    });
    EXPECT_FALSE(rest);
    EXPECT_EQ(dialogs.log.back(), "failure PROG 11 Division by zero");
    EXPECT_FALSE(app.ended());
}

TEST_F(TrapTest, EndLeavesTheHandlerAndLaterEventsAreIgnored) {
    Win& w = app.form<Win>();
    w.show();
    bool after = false;
    app.dispatch([&] {
        app.End();
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(w.visible());
    bool ran = false;
    app.dispatch([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(TrapTest, MessageBoxWithoutTitleShowsTheProgramName) {
    app.MsgBox("hello");
    EXPECT_EQ(dialogs.log.back(), "msgbox 0 PROG: hello");
}

using FormTest = Fixture;

TEST_F(FormTest, CentresOnFirstShowOnlyAndActivatesOncePerActivation) {
    Win& w = app.form<Win>();
    w.setStartPosition(forms::StartPosition::CenterScreen);
    w.setWidth(5085);
    w.setHeight(2025);
    w.show();
    EXPECT_DOUBLE_EQ(w.left(), (15360 - 5085) / 2.0);
    EXPECT_DOUBLE_EQ(w.top(), (11520 - 2025) / 2.0);
    w.move(0, 0);
    w.show(); // already visible: brought to the front only
    EXPECT_EQ(w.left(), 0);
    app.activated(w); // already the active window
    EXPECT_EQ(w.log, std::vector<std::string>{"activate"});
    app.deactivated();
    app.activated(w);
    EXPECT_EQ(w.log.size(), 2u);
}

TEST_F(FormTest, FrameSizesOfBorderedAndBorderlessWindows) {
    Win& w = app.form<Win>();
    w.setClientSize(4965, 1620);
    EXPECT_EQ(w.width(), 5085);
    EXPECT_EQ(w.height(), 2025);
    w.setBorderStyle(forms::BorderStyle::None);
    w.setClientSize(6720, 5070);
    EXPECT_EQ(w.width(), 6720);
    EXPECT_EQ(w.clientHeight(), 5070);
}

TEST_F(FormTest, SelfSizingLabelsFollowTheirCaption) {
    Win& w = app.form<Win>();
    forms::Label l{w, "L"};
    l.setFont({"Arial", 10, false, false});
    l.setAutoSize(true);
    l.setText("abcd");
    const double four = l.width();
    l.setText("abcdefgh");
    EXPECT_EQ(l.width(), 2 * four);
    EXPECT_EQ(l.height(), measure.lineHeight(l.font()));
    // Wrapping keeps the width and grows the height by whole lines.
    forms::Label s{w, "S"};
    s.setFont({"Arial", 10, false, false});
    s.setWidth(measure.textWidth(s.font(), "Solution of"));
    s.setWordWrap(true);
    s.setAutoSize(true);
    s.setText(" Solution of Linear  Equations");
    EXPECT_EQ(s.width(), measure.textWidth(s.font(), "Solution of"));
    EXPECT_EQ(s.height(), 3 * measure.lineHeight(s.font()));
}

// Tab and Shift+Tab: hidden and disabled controls are skipped both ways, the order wraps at
// either end; from a control outside the order (hidden, just disabled) the move starts at its
// place, and from no control at all Tab starts at the first, Shift+Tab at the last.
TEST_F(FormTest, TabOrderSkipsHiddenAndDisabledAndWraps) {
    Win& w = app.form<Win>();
    for (int i = 1; i <= 3; ++i)
        w.Set.Load(i).setVisible(true);
    w.Set[0].setVisible(false);
    w.Set[1].setEnabled(false);
    // The order: A, Set(2), Set(3).
    const struct {
        const char* label;
        forms::Control* from;
        bool shiftTab;
        forms::Control* to;
    } cases[] = {
        {"Tab from A skips hidden and disabled", &w.A, false, &w.Set[2]},
        {"Tab", &w.Set[2], false, &w.Set[3]},
        {"Tab wraps to the first", &w.Set[3], false, &w.A},
        {"Shift+Tab from the first wraps to the last", &w.A, true, &w.Set[3]},
        {"Shift+Tab", &w.Set[3], true, &w.Set[2]},
        {"Shift+Tab skips disabled and hidden", &w.Set[2], true, &w.A},
        {"Tab from a hidden control", &w.Set[0], false, &w.Set[2]},
        {"Shift+Tab from a disabled control", &w.Set[1], true, &w.A},
        {"Shift+Tab from a hidden control", &w.Set[0], true, &w.A},
        {"Tab from no control", nullptr, false, &w.A},
        {"Shift+Tab from no control", nullptr, true, &w.Set[3]},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.nextInTabOrder(c.from, c.shiftTab), c.to) << c.label;
}

} // namespace

namespace {

struct TableWin : forms::Form {
    explicit TableWin(forms::App& a) : Form(a, "frmTABLE") {}
    forms::Table Work{*this, "Work"};
};

using TableTest = Fixture;

TEST_F(TableTest, RowsKeepTheirCellsAndCopyAsTabSeparatedLines) {
    TableWin& w = app.form<TableWin>();
    w.Work.setColumns({"k", "x", "f(x)"});
    w.Work.addRow({"0", "1.5", "-0.25"});
    w.Work.addRow({"1", "1.41666666666667", ""});
    w.Work.addRow({"2", "a\tb", "line\nbreak"}); // separators in a cell become blanks
    EXPECT_EQ(w.Work.rowCount(), 3u);
    EXPECT_EQ(w.Work.row(1), (std::vector<std::string>{"1", "1.41666666666667", ""}));
    EXPECT_EQ(w.Work.row(2), (std::vector<std::string>{"2", "a b", "line break"}));
    EXPECT_TRUE(w.Work.row(3).empty());
    EXPECT_EQ(w.Work.copyText(true),
              "k\tx\tf(x)\n0\t1.5\t-0.25\n1\t1.41666666666667\t\n2\ta b\tline break\n");
    EXPECT_EQ(w.Work.copyText(false, 1, 1), "1\t1.41666666666667\t\n");

    // A selected row is the list index, and the control's text is that row.
    w.Work.setListIndex(0);
    EXPECT_EQ(w.Work.text(), "0\t1.5\t-0.25");
    EXPECT_TRUE(w.Work.canFocus());
    w.Work.clearRows();
    EXPECT_EQ(w.Work.rowCount(), 0u);
    EXPECT_EQ(w.Work.listIndex(), -1);
    EXPECT_THROW(w.Work.setListIndex(0), common::RuntimeFailure);
}

// The help window follows links to pages of the manual's own folder only: a link that names a
// scheme, a folder (written with either slash) or a way up is refused, and the page stays.
TEST_F(ControlSetTest, TheBrowserFollowsOnlyPagesOfItsFolder) {
    struct HelpWin : forms::Form {
        explicit HelpWin(forms::App& a) : Form(a, "frmHELPTEST") {}
        forms::Browser Browser1{*this, "Browser1"};
    };
    auto& w = app.form<HelpWin>();
    w.Browser1.setFolder("/opt/suite/Support/help");
    ASSERT_TRUE(w.Browser1.open("index.html"));
    struct Case {
        const char* link;
        bool followed;
        const char* page; // the page shown afterwards
    } cases[] = {
        {"help\\BISECTION.html", false, "index.html"},
        {"help/BISECTION.html", false, "index.html"},
        {"../../etc/passwd", false, "index.html"},
        {"..\\secret.html", false, "index.html"},
        {"file:BISECTION.html", false, "index.html"},
        {"http://example.org/x.html", false, "index.html"},
        {".hidden.html", false, "index.html"},
        {"", false, "index.html"},
        {"BISECTION.html", true, "BISECTION.html"},
        {"#steps", true, "BISECTION.html#steps"},
        {"notation.html#numbers", true, "notation.html#numbers"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.Browser1.open(c.link), c.followed) << c.link;
        EXPECT_EQ(w.Browser1.page(), c.page) << c.link;
    }
    EXPECT_EQ(w.Browser1.pagePath(), "/opt/suite/Support/help/notation.html");
}

} // namespace

struct Helper : forms::Form {
    explicit Helper(forms::App& a) : Form(a, "frmHELPER") {}
};

// A helper window beside another on the 15360 by 11520 twip screen: the first side with room,
// else the placement shifted onto the screen that covers the least of the other window.
TEST_F(ControlSetTest, PlaceBesideTakesTheFirstSideWithRoomAndStaysOnTheScreen) {
    struct Case {
        const char* what;
        double oL, oT, oW, oH, w, h; // the other window, then this one's size
        double left, top;
    };
    const Case cases[] = {
        {"right", 1000, 2000, 4000, 3000, 3000, 2000, 5000, 2000},
        {"left: no room at the right", 9000, 2000, 4000, 3000, 3000, 2000, 6000, 2000},
        {"below: no room at either side", 4000, 1000, 7000, 3000, 6000, 2000, 4000, 4000},
        {"above: no room below either", 4000, 8000, 7000, 3000, 6000, 2000, 4000, 6000},
        {"below, shifted left onto the screen", 4000, 1000, 7000, 3000, 13000, 2000, 2360, 4000},
        {"a tall window: below, shifted up", 4000, 1000, 7000, 9000, 8000, 3000, 4000, 8520},
        {"above, rather than a side that would need shifting", 1000, 10000, 4000, 1000, 3000, 2000,
         1000, 8000},
        {"nowhere with room: the right side, shifted up", 1000, 10000, 4000, 1500, 3000, 10500,
         5000, 1020},
    };
    for (const Case& c : cases) {
        Win& other = app.form<Win>();
        Helper& helper = app.form<Helper>();
        other.move(c.oL, c.oT);
        other.setWidth(c.oW);
        other.setHeight(c.oH);
        helper.setWidth(c.w);
        helper.setHeight(c.h);
        helper.placeBeside(other);
        EXPECT_EQ(helper.left(), c.left) << c.what;
        EXPECT_EQ(helper.top(), c.top) << c.what;
    }
}

// StartPosition::BesideActive places the window at each show from hidden, beside the active one.
TEST_F(ControlSetTest, BesideActiveIsPlacedAtEachShow) {
    Win& main = app.form<Win>();
    main.move(1000, 1000);
    main.setWidth(4000);
    main.setHeight(3000);
    main.show();
    app.activated(main);
    Helper& helper = app.form<Helper>();
    helper.setStartPosition(forms::StartPosition::BesideActive);
    helper.setWidth(2000);
    helper.setHeight(1000);
    helper.show();
    EXPECT_EQ(helper.left(), 5000);
    EXPECT_EQ(helper.top(), 1000);
    helper.hide();
    main.move(6000, 2000);
    app.activated(main);
    helper.show();
    EXPECT_EQ(helper.left(), 10000);
    EXPECT_EQ(helper.top(), 2000);
}
