#include "interp/method.h"

namespace interp {

const char* const EqualXMessage = "Two x-data points are equal. Every x value must be different.";

Outcome run(const Method& method, const DataSet& data, double x) {
    if (method.checkData)
        if (auto r = method.checkData(data)) return {std::move(r), ""};
    return method.find(data, x);
}

} // namespace interp
