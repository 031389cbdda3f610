#include "interp/lagrange.h"

#include <cstddef>

#include "common/numrules.h"

namespace interp {

Outcome lagrangeFind(const DataSet& data, double x) {
    const auto& X = data.x;
    const std::size_t n = X.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (X[i] == X[j]) return refused(kEqualXMessage);

    common::StepTable steps{{"i", "x", "y", "L(x)", "y\xC2\xB7L(x)", "sum"}, {}, ""};
    float y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double L = 1;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i)
                L = num::checked(L *
                                 num::divide(num::checked(x - X[j]), num::checked(X[i] - X[j])));
        const double term = num::checked(L * data.y[i]);
        y = num::toSingle(double{y} + term);
        // Single text, as the answer: the term is added as computed, the sum held as a Single.
        steps.rows.push_back({std::to_string(i + 1), num::singleText(static_cast<float>(X[i])),
                              num::singleText(static_cast<float>(data.y[i])),
                              num::singleText(static_cast<float>(L)),
                              num::singleText(static_cast<float>(term)), num::singleText(y)});
    }
    steps.note = "Each term y\xE1\xB5\xA2\xC2\xB7L\xE1\xB5\xA2(x) at x = " +
                 num::singleText(static_cast<float>(x)) + "; the last sum is the value.";
    Outcome out = shown(num::singleText(y), 0, static_cast<int>(n) - 1);
    out.steps = std::move(steps);
    return out;
}

} // namespace interp
