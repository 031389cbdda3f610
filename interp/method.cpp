#include "interp/method.h"

#include <algorithm>
#include <initializer_list>

#include "common/numrules.h"

namespace interp {

const char* const kEqualXMessage = "Two x-data points are equal. Every x value must be different.";

double storeSingle(double value) {
    return num::toSingle(value);
}

common::StepTable differenceTable(const std::vector<std::string>& x,
                                  const std::vector<std::string>& names,
                                  const std::function<bool(int c, int r)>& stands,
                                  const std::function<std::string(int c, int r)>& cell, int first,
                                  int last) {
    common::StepTable t;
    t.columns = {"i", "x"};
    t.columns.insert(t.columns.end(), names.begin(), names.end());
    t.columns.push_back("used");
    const int n = static_cast<int>(x.size());
    for (int r = 0; r < n; ++r) {
        std::vector<std::string> row{std::to_string(r + 1), x[static_cast<std::size_t>(r)]};
        for (int c = 1; c <= static_cast<int>(names.size()); ++c)
            row.push_back(stands(c, r) ? cell(c, r) : "");
        row.push_back(r >= first && r <= last ? "yes" : "");
        t.rows.push_back(std::move(row));
    }
    return t;
}

std::vector<std::string> orderNames(int n, const std::string& symbol) {
    static const char* const superscripts[] = {"",
                                               "",
                                               "\xC2\xB2",
                                               "\xC2\xB3",
                                               "\xE2\x81\xB4",
                                               "\xE2\x81\xB5",
                                               "\xE2\x81\xB6",
                                               "\xE2\x81\xB7",
                                               "\xE2\x81\xB8",
                                               "\xE2\x81\xB9"};
    std::vector<std::string> names{"y"};
    for (int k = 1; k < n; ++k) {
        std::string power;
        if (k < 10) {
            power = superscripts[k];
        } else {
            power = "^" + std::to_string(k);
        }
        names.push_back(symbol + power + "y");
    }
    return names;
}

std::vector<double> polynomialThrough(const std::vector<double>& px, const std::vector<double>& py,
                                      const std::vector<double>& at) {
    std::vector<double> out;
    out.reserve(at.size());
    const std::size_t n = std::min(px.size(), py.size());
    for (double x : at) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            double L = py[i];
            for (std::size_t j = 0; j < n; ++j)
                if (j != i) L *= (x - px[j]) / (px[i] - px[j]);
            sum += L;
        }
        out.push_back(sum);
    }
    return out;
}

Outcome run(const Method& method, const DataSet& data, double x) {
    if (method.store)
        for (const auto* column : {&data.x, &data.y})
            for (double v : *column)
                method.store(v);
    if (method.checkData)
        if (auto r = method.checkData(data)) return {std::move(r), "", {}, 0, -1};
    return method.find(data, x);
}

} // namespace interp
