#pragma once
// The window of ITERSOL, "Gauss-Seidel": the number of equations, the grid of real coefficient
// boxes built for it, the starting vector, tolerance and sweep limit, and Find, which says
// whether the matrix is diagonally dominant (offering a row order that is), iterates and shows
// the answer and each sweep. Binds controls only: the method lives in linear/double/itersolver.h.
#include <cstdint>
#include <optional>
#include <vector>

#include "forms/answer.h"
#include "forms/app.h"
#include "forms/controlset.h"
#include "forms/table.h"
#include "forms/working.h"
#include "linear/double/itersolver.h"

namespace linsys {

class frmITERSOL : public forms::Form {
  public:
    explicit frmITERSOL(forms::App& app);

    forms::Label Label1{*this, "Label1"};
    forms::ControlSet<forms::TextBox> Text1{*this, "Text1"}; // element 0 is the order box
    forms::ControlSet<forms::Label> Labelx{*this, "Labelx"};
    forms::ControlSet<forms::TextBox> Text3{*this, "Text3"}; // right-hand sides
    forms::Label LabelSTART{*this, "LabelSTART"};
    forms::ControlSet<forms::TextBox> Text5{*this, "Text5"}; // the starting vector
    forms::Label LabelTOL{*this, "LabelTOL"};
    forms::TextBox TextTOL{*this, "TextTOL"};
    forms::Label LabelMAX{*this, "LabelMAX"};
    forms::TextBox TextMAX{*this, "TextMAX"};
    forms::Button cmdINPUT{*this, "cmdINPUT"};
    forms::Button cmdFIND{*this, "cmdFIND"};
    forms::Button cmdREORDER{*this, "cmdREORDER"};
    forms::Label LabelRESULT{*this, "LabelRESULT"};
    forms::Label LabelWORK{*this, "LabelWORK"};
    forms::Table TableWORK{*this, "TableWORK"};
    forms::Button cmdWORKING{*this, "cmdWORKING"};

    void cmdINPUT_Click();
    void cmdFIND_Click();
    void cmdREORDER_Click();
    // F2 and Working: the sweeps and the picture of their changes in the Working window.
    void cmdWORKING_Click();

    std::int16_t n = 0;

  private:
    // Every box of the grid and the start, red where it fails; the system when all pass.
    std::optional<RealSystem> ReadGrid(std::vector<double>& start);

    std::vector<int> offeredOrder_;
    // The last answer's page for the Working window (empty when there is none).
    forms::WorkingPage working_;
    // The answer, the sweeps and the offered order belong to the system and settings shown.
    forms::Answer answer_{*this};
};

void startITERSOL(forms::App& app);

} // namespace linsys
