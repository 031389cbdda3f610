#pragma once
// The curve-fitting front end: the count of points, the rows of x and y boxes and the order box
// built for that count, and Draw Curve, which writes the exchange file and starts the engine.
#include "forms/app.h"
#include "forms/controlset.h"

namespace fit {

class frmLSQPOLY : public forms::Form {
  public:
    explicit frmLSQPOLY(forms::App& app);

    forms::ControlSet<forms::Label> Label1{*this, "Label1"};
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"};
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    forms::Button cmdDRAW{*this, "cmdDRAW"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};

    void cmdINPUT_Click();
    void cmdDRAW_Click();
};

void startLSQPOLY(forms::App& app);

} // namespace fit
