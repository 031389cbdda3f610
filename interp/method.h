#pragma once
// What an interpolation method receives from the data-set window and what it gives back.
// Plain data and functions: no forms, no dialogs. A method refuses a data set or an x by
// returning the message the window shows; arithmetic failures are thrown as RuntimeFailure.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/steptable.h"

namespace interp {

// The points as the window read them: x value i and y value i at index i - 1, each the text
// value of its box (a Double) as the method's store keeps it.
struct DataSet {
    std::vector<double> x;
    std::vector<double> y;
};

// A message box that ends the Find action.
struct Refusal {
    std::string text;
    std::string title;
    int style = 64;
    bool operator==(const Refusal&) const = default;
};

// Either a refusal or the text the window shows as the interpolated value, with the working
// behind it (empty for a refusal) and the points, first to last (indices from 0), that the
// polynomial giving the value passes through: the series' rows, for the picture of the working.
struct Outcome {
    std::optional<Refusal> refusal;
    std::string shown;
    common::StepTable steps;
    int first = 0, last = -1;
};

// A difference table of n points: the columns "i", "x", one per order (names[0] is "y"), and
// "used", marked "yes" on rows first to last; cell(c, r) is the entry of order c - 1 (c from 1)
// on row r, called only where `stands(c, r)`.
common::StepTable differenceTable(const std::vector<std::string>& x,
                                  const std::vector<std::string>& names,
                                  const std::function<bool(int c, int r)>& stands,
                                  const std::function<std::string(int c, int r)>& cell, int first,
                                  int last);
// The names of the orders up to n - 1 from `symbol` ("Δ" gives y, Δy, Δ²y, Δ³y, ...).
std::vector<std::string> orderNames(int n, const std::string& symbol);

struct Method {
    // Runs on the data before the x box is examined; null when the method has no such test.
    std::optional<Refusal> (*checkData)(const DataSet& data) = nullptr;
    // Interpolates at x; the data set has at least one point and equally many x and y values.
    Outcome (*find)(const DataSet& data, double x) = nullptr;
    // Stores one value read from a box into the method's table, as the window reads it: a
    // method with a Single table fails on a value beyond the Single range there, before the
    // later boxes are looked at. Null when the table holds Doubles.
    double (*store)(double value) = nullptr;
};

// Storing into a Single table: the value as the Single would hold it, overflow checked.
double storeSingle(double value);

// Both steps of a Find, as the window runs them when every box passes its test (the values
// stored first, as the window stores them).
Outcome run(const Method& method, const DataSet& data, double x);

inline Outcome refused(std::string text) {
    return {Refusal{std::move(text), "Range Error", 64}, "", {}, 0, -1};
}
// A value from the polynomial through the points first to last.
inline Outcome shown(std::string text, int first, int last) {
    return {std::nullopt, std::move(text), {}, first, last};
}

// The polynomial through the points (px[i], py[i]) at each x of `at`, in Double (Lagrange's
// form: at most 15 points). The picture of the working draws it; the answers come from the
// methods' own series.
std::vector<double> polynomialThrough(const std::vector<double>& px, const std::vector<double>& py,
                                      const std::vector<double>& at);

// Shared by the divided-difference and Lagrange methods, which divide by differences of x.
extern const char* const kEqualXMessage;

} // namespace interp
