// One value at a time, with the options the evaluator's one-value path is built with.
#include "bench/expr_floor.h"

#include <cmath>

namespace floorbench {

double floorOne(Expression e, double x) {
    constexpr double a = 2;
    switch (e) {
    case Expression::SinExp:
        return std::sin(x) * std::exp(x);
    case Expression::Square:
        return x * x - a;
    case Expression::Quadratic:
        return a * x * x + 3 * x - 5;
    case Expression::LnCos:
        return std::log(x) + std::cos(x) / x;
    }
    return 0;
}

} // namespace floorbench
