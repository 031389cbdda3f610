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

    float y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double L = 1;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i)
                L = num::checked(L *
                                 num::divide(num::checked(x - X[j]), num::checked(X[i] - X[j])));
        y = num::toSingle(double{y} + num::checked(L * data.y[i]));
    }
    return shown(num::singleText(y));
}

} // namespace interp
