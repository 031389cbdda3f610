// formscript plays what the screen does: each row's lines are played by formscript and again by
// real key and mouse events on the Qt widgets (offscreen), and the two must leave the same
// messages and the same state in the windows. A key formscript handles its own way (Enter on a
// button, a character typed into a combo box) is held against Qt here, so the two cannot drift.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/qt/testing.h"
#include "linear/single/frmdeterminant.h"
#include "platform/fake.h"
#include "roots/frmfixpoint.h"
#include "tools/formscript/script.h"
#include "tools/formscript/testwindow.h"

using forms::qt::ScreenTest;

namespace {

struct Row {
    const char* label;
    const char* program;
    forms::qt::StartFn start;
    // type C TEXT, key C CHAR, press Enter, focus C, click C, and show C (a probe of its state).
    std::vector<std::string> lines;
};

const Row rows[] = {
    {"Enter on a focused button presses it",
     "TESTWIN",
     &testwin::startTESTWIN,
     {"type TextN 2", "focus cmdBUILD", "press Enter", "show TextN", "show Text1(2)",
      "show cmdBUILD"}},
    {"Enter on a button the focus reached by a click",
     "TESTWIN",
     &testwin::startTESTWIN,
     {"type TextN 1", "click cmdBUILD", "type Text1(1) 2.5", "focus cmdSUM", "press Enter",
      "show cmdSUM"}},
    {"Enter in a box of a window with no default button does nothing",
     "TESTWIN",
     &testwin::startTESTWIN,
     {"type TextN 3", "press Enter", "show TextN", "show cmdBUILD"}},
    {"keys typed into a text box join its text",
     "TESTWIN",
     &testwin::startTESTWIN,
     {"key TextN 1", "key TextN 2", "show TextN", "click cmdBUILD", "show Text1(12)"}},
    {"a key into a disabled box is refused",
     "TESTWIN",
     &testwin::startTESTWIN,
     {"type TextN 1", "click cmdBUILD", "key TextN 5", "show TextN"}},
    // An editable combo box's ListIndex is left out once the focus has left it: on screen a
    // typed text that names an item selects that item then (Qt's own rule), in the model not.
    {"keys typed into a combo box's box, then Enter: its default button",
     "Determinant",
     &linsys::startDeterminant,
     {"key ComboORDER 1", "key ComboORDER 2", "show ComboORDER", "press Enter",
      "show ComboORDER Text Enabled Visible Focus", "show cmdINPUT", "show Text1(144)"}},
    {"a key into a combo box, then Enter on the focused button",
     "Determinant",
     &linsys::startDeterminant,
     {"key ComboORDER 2", "focus cmdINPUT", "press Enter",
      "show ComboORDER Text Enabled Visible Focus", "show Text1(4)"}},
    {"a key in a drop-down list picks the next item starting with it",
     "FIXPOINT",
     &roots::startFIXPOINT,
     {"key ComboUNKNOWNS 3", "show ComboUNKNOWNS", "show Textg3", "key ComboUNKNOWNS 3",
      "show ComboUNKNOWNS", "key ComboUNKNOWNS 2", "show ComboUNKNOWNS", "show Textz0",
      "key ComboUNKNOWNS 9", "show ComboUNKNOWNS"}},
    {"a drop-down list's search ignores case",
     "FIXPOINT",
     &roots::startFIXPOINT,
     {"key ComboUPDATE s", "show ComboUPDATE", "key ComboUPDATE A", "show ComboUPDATE",
      "key ComboUPDATE S", "show ComboUPDATE"}},
};

// What a probe shows unless its line names the properties.
const char* const kProps = "Text Enabled Visible Focus ListIndex";

std::string word(std::istringstream& in) {
    std::string w;
    in >> w;
    return w;
}

// What a probe shows of a control, as formscript's `show` prints it after the colon.
std::string state(const forms::Control& c, const std::string& props) {
    std::istringstream in(props);
    std::string out, p;
    auto truth = [](bool b) { return b ? "True" : "False"; };
    while (in >> p) {
        out += (out.empty() ? "" : " ") + p + "=";
        if (p == "Text")
            out += platform::FakeServices::quote(c.text());
        else if (p == "Enabled")
            out += truth(c.enabled());
        else if (p == "Visible")
            out += truth(c.visible());
        else if (p == "Focus")
            out += truth(c.hasFocus());
        else if (p == "ListIndex")
            out += std::to_string(c.listIndex());
        else
            out += "(not probed)";
    }
    return out;
}

// The same lines as formscript plays them: the messages in order, and the probes.
void playScript(const Row& row, std::vector<std::string>& messages,
                std::vector<std::string>& probes) {
    std::vector<std::string> lines{std::string("open ") + row.program};
    for (const auto& l : row.lines)
        lines.push_back(
            l.rfind("show ", 0) == 0 && l.find(' ', 5) == std::string::npos ? l + " " + kProps : l);
    for (const auto& step : formscript::play(lines))
        for (const auto& o : step.output) {
            ASSERT_EQ(o.find("script error"), std::string::npos) << step.command << ": " << o;
            if (step.command.rfind("show ", 0) == 0) {
                // "C (kind): Text=..." or the note of a control that is not there.
                const auto colon = o.find("): ");
                probes.push_back(colon == std::string::npos ? o : o.substr(colon + 3));
            } else if (o.rfind("window ", 0) != 0 && o.rfind("(", 0) != 0) {
                messages.push_back(o); // notes in brackets are formscript's, not the user's
            }
        }
}

QWidget* focusTarget(ScreenTest& t) {
    forms::Form* f = t.app().activeForm();
    return f && f->focused() ? t.widget(*f->focused()) : QApplication::focusWidget();
}

// The same lines as real events on the widgets.
void playScreen(ScreenTest& t, const Row& row, std::vector<std::string>& messages,
                std::vector<std::string>& probes) {
    t.open(row.program, row.start);
    forms::Form* form = t.app().activeForm();
    ASSERT_NE(form, nullptr);
    for (const auto& l : row.lines) {
        std::istringstream in(l);
        const std::string cmd = word(in), name = word(in);
        std::string rest;
        std::getline(in, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        if (cmd == "press") {
            ASSERT_EQ(name, "Enter");
            QTest::keyClick(focusTarget(t), Qt::Key_Return);
            t.settle(10);
            continue;
        }
        forms::Control* c = form->find(name);
        if (cmd == "show") {
            probes.push_back(c ? state(*c, rest.empty() ? kProps : rest) : "");
            if (!c) continue;
            // The box on screen shows what the model holds.
            if (auto* combo = qobject_cast<QComboBox*>(t.widget(*c))) {
                EXPECT_EQ(combo->currentText().toStdString(), c->text()) << l;
            } else if (auto* edit = qobject_cast<QLineEdit*>(t.widget(*c))) {
                EXPECT_EQ(edit->text().toStdString(), c->text()) << l;
            }
            continue;
        }
        ASSERT_NE(c, nullptr) << l;
        QWidget* w = t.widget(*c);
        ASSERT_NE(w, nullptr) << l;
        if (cmd == "click") {
            t.click(*c);
            continue;
        }
        w->setFocus(Qt::OtherFocusReason);
        t.settle(10);
        if (cmd == "type") {
            auto* edit = qobject_cast<QLineEdit*>(w);
            if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
            ASSERT_NE(edit, nullptr) << l;
            edit->selectAll();
            QTest::keyClicks(w, QString::fromStdString(rest));
        } else if (cmd == "key") {
            ASSERT_EQ(rest.size(), 1u) << l;
            // The cursor where formscript puts a key: after the text.
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->end(false);
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
                combo->lineEdit()->end(false);
            QTest::keyClick(w, rest[0]);
            // Each key of a script comes after a pause: a list's search starts afresh.
            t.settle(QApplication::keyboardInputInterval() + 20);
        } else {
            ASSERT_EQ(cmd, "focus") << l;
        }
        t.settle(10);
    }
    messages = t.transcript;
}

TEST(FormscriptOnScreen, KeysPlayAsTheyDoOnScreen) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<std::string> scriptMessages, scriptProbes, screenMessages, screenProbes;
        ScreenTest t; // both play in its temporary folder
        playScript(row, scriptMessages, scriptProbes);
        playScreen(t, row, screenMessages, screenProbes);
        EXPECT_EQ(scriptMessages, screenMessages);
        EXPECT_EQ(scriptProbes, screenProbes);
    }
}

} // namespace
