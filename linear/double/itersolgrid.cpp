#include "linear/double/itersolgrid.h"

#include <string>

#include "forms/grid.h"

namespace linsys {

void declareIterGrid(forms::Form& form, forms::ControlSet<forms::TextBox>& coefficients,
                     forms::ControlSet<forms::TextBox>& rightSides, forms::Control& orderBox,
                     forms::Control& buildButton, const std::int16_t& n) {
    forms::GridSpec grid;
    grid.rows = [&n] { return static_cast<int>(n); };
    grid.columns = [&n](int) { return n + 1; };
    grid.cell = [&n, &coefficients, &rightSides](int r, int c) -> forms::Control* {
        return c < n ? &coefficients[r * n + c + 1] : &rightSides[r + 1];
    };
    grid.built = [&n] { return n > 0; };
    grid.orderBox = &orderBox;
    grid.buildButton = &buildButton;
    // A file of n rows of n + 1 values, n from 1 to 9, builds the grid of order n.
    grid.orderFor = [](const forms::Rows& t) {
        if (t.empty() || t.size() > 9) return std::string();
        for (const auto& row : t)
            if (row.size() != t.size() + 1) return std::string();
        return std::to_string(t.size());
    };
    grid.fileName = "equations.csv";
    form.declareGrid(std::move(grid));
}

} // namespace linsys
