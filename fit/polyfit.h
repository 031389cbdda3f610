#pragma once
// Least-squares polynomial fitting on x centred and scaled to [-1, 1]: by the normal equations
// formed and solved in double-double where the scaled problem is well conditioned (the usual
// case), else by Householder QR with column pivoting; either way refined in double-double
// against the residual and the normal equations so the power form keeps the digits the scaled
// fit has. Pure computation: reads no files, shows nothing.
#include <string>
#include <vector>

#include "common/steptable.h"

namespace curve {

struct PolyFit {
    enum class Status {
        Ok,
        TooFewPoints,  // fewer distinct x values than the order plus one
        RankDeficient, // the scaled problem has numerical rank below order + 1
        NotFinite,     // the data or the result overflowed the Double range
    };
    Status status = Status::Ok;
    int order = 0;
    int distinctX = 0; // distinct x values, counted only up to order + 1 (all the fit needs)
    int rank = 0;
    // x = center + scale * t maps [-1, 1] onto the data's x range.
    double center = 0, scale = 1;
    // The fit in t, lowest power first: p = sum a[k] t^k (stable to evaluate).
    std::vector<double> scaled;
    // The same polynomial in powers of x, highest power first.
    std::vector<double> powers;
    // A bound on each power coefficient's computing error, highest first: the conversion's
    // amplification (the absolute values of its matrix) times the scaled fit's own error.
    std::vector<double> powersError;
    // Significant digits of each power coefficient (0: below its uncertainty, shown as 0; at
    // most 15, what the display shows anyway).
    std::vector<int> powersDigits;
    // Whether every power coefficient keeps all 15 shown digits; false where the conversion from
    // the scaled form amplifies the fit's own error into a digit that is shown.
    bool powersAccurate = false;
    double rss = 0; // residual sum of squares
    // y is fitted in units of 2^yExponent, so its squares stay in range; rss is rssUnits times
    // 4^yExponent, which may pass the Double range (shown as 0 or infinite) where rssUnits does
    // not.
    int yExponent = 0;
    double rssUnits = 0;
    int dof = 0;                   // points minus coefficients
    double rms = 0;                // sqrt(rss / points)
    double sd = 0;                 // residual standard deviation sqrt(rss / dof); NaN for dof 0
    double r2 = 0;                 // 1 - rss / total sum of squares; NaN when every y is the same
    std::vector<double> residuals; // y - p(x), by point

    bool ok() const { return status == Status::Ok; }
    // p(x) through the scaled form.
    double operator()(double x) const;
};

// ByCondition: the normal equations in double-double where the scaled problem's condition
// number allows, the pivoted QR otherwise (and for the rank). PivotedQR: the pivoted QR always,
// the slower route, to compare the two.
enum class FitRoute { ByCondition, PivotedQR };

PolyFit fitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int order,
                      FitRoute route = FitRoute::ByCondition);

// The working of a fit: each point with its fitted value p(x) and its residual y - p(x), in
// double text; empty for a fit that failed.
common::StepTable residualTable(const std::vector<double>& x, const std::vector<double>& y,
                                const PolyFit& fit);

// Coefficients of sum a[k] ((x - c) / s)^k in powers of x, highest first.
std::vector<double> toPowers(const std::vector<double>& a, double c, double s);

// v rounded to `digits` significant decimal digits (1 to 17); 0 for digits below 1.
double roundToDigits(double v, int digits);

} // namespace curve
