#include "tools/formscript/testwindow.h"

#include "common/numrules.h"
#include "platform/services.h"

namespace testwin {

frmTEST::frmTEST(forms::App& app) : Form(app, "frmTEST") {
    setCaption("Test Window");
    setClientSize(4800, 3000);
    setStartPosition(forms::StartPosition::CenterScreen);
    Label1.setGeometry(120, 120, 1000, 255);
    Label1.setText("Count");
    Label1.setAutoSize(true);
    TextN.setGeometry(1200, 120, 975, 285);
    cmdBUILD.setGeometry(2400, 120, 1095, 375);
    cmdBUILD.setText("Build");
    cmdSUM.setGeometry(2400, 600, 1095, 375);
    cmdSUM.setText("Sum");
    cmdASK.setGeometry(2400, 1080, 1095, 375);
    cmdASK.setText("Ask");
    Text1[0].setGeometry(120, 600, 975, 285);
    Text1[0].setVisible(false);
    Timer1.setInterval(10);
    cmdBUILD.events.Click = [this] { cmdBUILD_Click(); };
    cmdSUM.events.Click = [this] { cmdSUM_Click(); };
    cmdASK.events.Click = [this] { cmdASK_Click(); };
    Text1.events.GotFocus = [this](int i) { Text1_GotFocus(i); };
    Text1.events.LostFocus = [this](int i) { Text1_LostFocus(i); };
    Timer1.events.Timer = [this] {
        if (++ticks == 3) Timer1.setEnabled(false);
    };
}

void frmTEST::Form_Load() {
    app().services().playSound("Support\\Test.wav");
}

void frmTEST::cmdBUILD_Click() {
    if (!num::isNumeric(TextN.text())) {
        app().MsgBox("Count should be a number.", 48, " Type Mismatch Error");
        return;
    }
    int n = num::integerRounding(TextN.text());
    for (int i = 1; i <= n; ++i) {
        auto& t = Text1.Load(i);
        t.move(120, 600 + 360 * (i - 1));
        t.setVisible(true);
    }
    TextN.setEnabled(false);
}

// Adds the boxes as Singles: a sum beyond the Single range is the overflow failure.
void frmTEST::cmdSUM_Click() {
    double sum = 0;
    std::vector<std::string> lines;
    for (int i = 1; i <= Text1.ubound(); ++i) {
        sum = num::toSingle(sum + num::strictValue(Text1[i].text()));
        lines.push_back(Text1[i].text());
    }
    lines.push_back(num::singleText(static_cast<float>(sum)));
    app().services().writeLines("sum.txt", lines);
    app().MsgBox("Sum = " + num::singleText(static_cast<float>(sum)), 0, "Result");
}

void frmTEST::cmdASK_Click() {
    std::string a = app().InputBox("Which program?", "Give Input");
    app().services().startProgram(a, 2);
    app().MsgBox("Started " + a, 64, "Done");
}

void frmTEST::Text1_GotFocus(int i) {
    Text1[i].setBackColor(0x00FFFFC0);
}
void frmTEST::Text1_LostFocus(int i) {
    Text1[i].setBackColor(common::sys::Window);
}

void startTESTWIN(forms::App& app) {
    app.form<frmTEST>().show();
}

} // namespace testwin
