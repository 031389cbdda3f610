#pragma once
// The window of FIXPOINT, "Solution of Non Linear Equations(with more than 1 unknown)": two or
// three equations x = g1, y = g2[, z = g3], a starting point, tolerance, iteration limit and the
// kind of update; Find iterates and shows the answer, the contraction factor at the start and at
// the answer, and every iterate. Binds controls only: the method lives in roots/fixpoint.h.
#include <map>
#include <string>

#include "exprfront/typed.h"
#include "forms/answer.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/table.h"
#include "forms/working.h"

namespace roots {

class frmFIXPOINT : public forms::Form {
  public:
    explicit frmFIXPOINT(forms::App& app);

    forms::Label LabelUNKNOWNS{*this, "LabelUNKNOWNS"};
    forms::ComboBox ComboUNKNOWNS{*this, "ComboUNKNOWNS"};
    forms::Label Labelgx{*this, "Labelgx"};
    forms::TextBox Textg1{*this, "Textg1"};
    forms::Label Labelgy{*this, "Labelgy"};
    forms::TextBox Textg2{*this, "Textg2"};
    forms::Label Labelgz{*this, "Labelgz"};
    forms::TextBox Textg3{*this, "Textg3"};
    forms::Label LabelSTART{*this, "LabelSTART"};
    forms::TextBox Textx0{*this, "Textx0"};
    forms::TextBox Texty0{*this, "Texty0"};
    forms::TextBox Textz0{*this, "Textz0"};
    forms::Label LabelTOL{*this, "LabelTOL"};
    forms::TextBox TextTOL{*this, "TextTOL"};
    forms::Label LabelMAX{*this, "LabelMAX"};
    forms::TextBox TextMAX{*this, "TextMAX"};
    forms::Label LabelUPDATE{*this, "LabelUPDATE"};
    forms::ComboBox ComboUPDATE{*this, "ComboUPDATE"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::Button cmdHELP{*this, "cmdHELP"};
    forms::Label LabelRESULT{*this, "LabelRESULT"};
    forms::Label LabelWORK{*this, "LabelWORK"};
    forms::Table TableWORK{*this, "TableWORK"};
    forms::Button cmdWORKING{*this, "cmdWORKING"};

    void ComboUNKNOWNS_Click();
    void cmdFIND_Click();
    // F2 and Working: the iterations and the picture of their changes in the Working window.
    void cmdWORKING_Click();

  private:
    int unknowns() const { return ComboUNKNOWNS.listIndex() == 1 ? 3 : 2; }

    // The constants' values stay while the equations stay as they were typed.
    std::string lastEquations_;
    exprfront::Constants constants_;
    // The last answer's page for the Working window (empty when there is none).
    forms::WorkingPage working_;
    // The answer and the working belong to the equations, the start and the settings shown.
    forms::Answer answer_{*this};
};

void startFIXPOINT(forms::App& app);

} // namespace roots
