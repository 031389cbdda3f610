#include "interp/method.h"

#include <initializer_list>

#include "common/numrules.h"

namespace interp {

const char* const kEqualXMessage = "Two x-data points are equal. Every x value must be different.";

double storeSingle(double value) {
    return num::toSingle(value);
}

Outcome run(const Method& method, const DataSet& data, double x) {
    if (method.store)
        for (const auto* column : {&data.x, &data.y})
            for (double v : *column)
                method.store(v);
    if (method.checkData)
        if (auto r = method.checkData(data)) return {std::move(r), ""};
    return method.find(data, x);
}

} // namespace interp
