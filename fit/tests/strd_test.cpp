// The fit held to certified values: the seven polynomial datasets of the public Statistical
// Reference Datasets, read through the exchange-file reader as CURVE reads them. The measure is
// the log relative error (LRE), the number of correct significant digits, capped at 15.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

#include "fit/lsqfile.h"
#include "fit/polyfit.h"

namespace {

const std::string dataDir = STRD_DATA_DIR;

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Certified {
    int degree = 0;
    std::vector<std::string> b; // constant term first
    std::string sd, r2, rss;
};

// certified.json holds only names, arrays and decimal texts; its quoted strings in order are
// enough to read it.
std::map<std::string, Certified> readCertified() {
    const std::string text = slurp(dataDir + "/certified.json");
    std::vector<std::string> tokens;
    const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted);
         it != std::sregex_iterator(); ++it)
        tokens.push_back((*it)[1]);
    std::map<std::string, Certified> out;
    Certified* current = nullptr;
    std::string field;
    for (const std::string& t : tokens) {
        if (t == "deg" || t == "B" || t == "sd" || t == "r2" || t == "rss") {
            field = t;
        } else if (field.empty()) {
            current = &out[t];
        } else if (field == "deg") {
            current->degree = std::stoi(t);
            field.clear();
        } else if (field == "B") {
            current->b.push_back(t);
            if (static_cast<int>(current->b.size()) == current->degree + 1) field.clear();
        } else {
            (field == "sd" ? current->sd : field == "r2" ? current->r2 : current->rss) = t;
            field.clear();
        }
    }
    return out;
}

// Correct significant digits of `value` against the certified text; for a certified 0, the
// digits of the absolute error.
double lre(double value, const std::string& certified) {
    const long double c = std::strtold(certified.c_str(), nullptr);
    const long double e = std::fabs(static_cast<long double>(value) - c);
    if (e == 0) return 15;
    const long double rel = c == 0 ? e : e / std::fabs(c);
    return std::min(15.0, static_cast<double>(-std::log10(rel)));
}

TEST(ReferenceDatasets, CertifiedDigits) {
    struct Case {
        const char* name;
        double coefficients; // least LRE over the coefficients
        double statistics;   // least LRE of R² and the residual standard deviation
    } cases[] = {
        {"Pontius", 12, 13},  {"Filip", 12, 13},    {"Wampler1", 12, 13}, {"Wampler2", 12, 13},
        {"Wampler3", 12, 13}, {"Wampler4", 12, 13}, {"Wampler5", 12, 13},
    };
    const auto certified = readCertified();
    // Both routes of the fit: the one the conditioning picks (the normal equations in
    // double-double for all seven) and the pivoted QR.
    for (curve::FitRoute route : {curve::FitRoute::ByCondition, curve::FitRoute::PivotedQR})
        for (const Case& c : cases) {
            const char* label = route == curve::FitRoute::PivotedQR ? " (pivoted QR)" : "";
            SCOPED_TRACE(std::string(c.name) + label);
            ASSERT_EQ(certified.count(c.name), 1u);
            const Certified& want = certified.at(c.name);
            curve::FitInput in = curve::readFitInput(dataDir + "/" + c.name + ".lsqpoly.txt");
            ASSERT_TRUE(in.ok()) << in.error;
            ASSERT_EQ(in.order, want.degree);
            curve::PolyFit f = curve::fitPolynomial(in.x, in.y, in.order, route);
            ASSERT_TRUE(f.ok());
            ASSERT_EQ(f.powers.size(), want.b.size());
            double least = 15;
            for (std::size_t k = 0; k < want.b.size(); ++k)
                least = std::min(least, lre(f.powers[f.powers.size() - 1 - k], want.b[k]));
            const double r2 = lre(f.r2, want.r2), sd = lre(f.sd, want.sd);
            std::printf("%-9s coefficients %4.1f  R2 %4.1f  residual SD %4.1f  RSS %4.1f%s\n",
                        c.name, least, r2, sd, lre(f.rss, want.rss), label);
            EXPECT_GE(least, c.coefficients);
            EXPECT_GE(r2, c.statistics);
            EXPECT_GE(sd, c.statistics);
            // Certified digits are significant digits: none of them is hidden as lost.
            for (int d : f.powersDigits)
                EXPECT_GE(d, 12);
        }
}

} // namespace
