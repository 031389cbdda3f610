#pragma once
// The window of TANGENT, "Newton's Method": f(x), the interval to search (input boxes), every
// root found with f(root), its iterations and multiplicity, what else was met, and the working
// of the selected root. Binds controls only: the search lives in roots/newton.h.
#include <map>
#include <string>

#include "exprfront/typed.h"
#include "forms/answer.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/table.h"
#include "forms/working.h"
#include "roots/newton.h"

namespace roots {

class frmTANGENT : public forms::Form {
  public:
    explicit frmTANGENT(forms::App& app);

    forms::Label Labelfx{*this, "Labelfx"};
    forms::TextBox Textfx{*this, "Textfx"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::Button cmdHELP{*this, "cmdHELP"};
    forms::Label LabelRESULT{*this, "LabelRESULT"};
    forms::Table TableROOTS{*this, "TableROOTS"};
    forms::Label LabelWORK{*this, "LabelWORK"};
    forms::Table TableWORK{*this, "TableWORK"};
    forms::Button cmdWORKING{*this, "cmdWORKING"};

    void cmdFIND_Click();
    void TableROOTS_Click();
    // F2 and Working: the Working window of the selected root.
    void cmdWORKING_Click();
    forms::WorkingPage workingPage() const;

    const RootSearch& search() const { return search_; }

  private:
    void showWorking(int root);

    RootSearch search_;
    // The problem the roots were found for, for the Working window's page and picture.
    struct Problem {
        expr::Program f;
        double a, b;
        std::string typed, constants;
    };
    std::optional<Problem> problem_;
    // The summary, the roots and the working belong to f(x) as typed.
    forms::Answer answer_{*this};
    // The constants' values stay while f(x) stays as it was typed.
    std::string lastFunction_;
    exprfront::Constants constants_;
};

void startTANGENT(forms::App& app);

} // namespace roots
