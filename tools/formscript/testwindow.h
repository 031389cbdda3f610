#pragma once
// A small window that exists only to exercise the forms layer and formscript: an indexed set of
// boxes built at run time, focus highlighting, a message box, an input box, a program start, an
// exchange file and an overflow that the failure trap reports.
#include "forms/app.h"
#include "forms/controlset.h"

namespace testwin {

class frmTEST : public forms::Form {
  public:
    explicit frmTEST(forms::App& app);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox TextN{*this, "TextN"};
    forms::Button cmdBUILD{*this, "cmdBUILD"};
    forms::Button cmdSUM{*this, "cmdSUM"};
    forms::Button cmdASK{*this, "cmdASK"};
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"};
    forms::Timer Timer1{*this, "Timer1"};

    void Form_Load() override;
    void cmdBUILD_Click();
    void cmdSUM_Click();
    void cmdASK_Click();
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);

    int ticks = 0;
};

void startTESTWIN(forms::App& app);

} // namespace testwin
