#pragma once
// ITERSOL's grid as rows of n coefficients and the right-hand side, for block paste and CSV
// files (forms/grid.h). In a unit of its own: the grid's row tables and the window's Table
// control share a name in the forms namespace, so the two headers do not meet in one file.
#include <cstdint>

#include "forms/controlset.h"
#include "forms/form.h"

namespace linsys {

void declareIterGrid(forms::Form& form, forms::ControlSet<forms::TextBox>& coefficients,
                     forms::ControlSet<forms::TextBox>& rightSides, forms::Control& orderBox,
                     forms::Control& buildButton, const std::int16_t& n);

} // namespace linsys
