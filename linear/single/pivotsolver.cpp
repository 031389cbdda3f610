#include "linear/single/pivotsolver.h"

#include <utility>

#include "common/failure.h"
#include "common/numrules.h"

namespace linsys {

namespace {

// The arrays have 12 entries; an order beyond them is a subscript failure, not a stray write.
void checkOrder(int n) {
    if (n > 11) common::fail(common::FailureCode::SubscriptOutOfRange);
}

} // namespace

void PivotSolver::Div(const Complex& a, const Complex& b, Complex& result) {
    ComplexDiv(a, b, result, DivFailed, ZeroDivisor);
}

namespace {
std::string complexText(const Complex& c) {
    return "(" + num::singleText(c.Re) + ") + i(" + num::singleText(c.Im) + ")";
}
} // namespace

void PivotSolver::record(int k, const std::string& exchange) {
    const int n = n_;
    for (int i = 1; i <= n; ++i) {
        std::vector<std::string> row;
        row.push_back(i == 1 ? std::to_string(k) : "");
        row.push_back(i == 1 ? exchange : "");
        row.push_back(i == 1 && k > 0 ? complexText(Coef[k][k]) : "");
        row.push_back(std::to_string(i));
        // Below a pivot taken the entries are eliminated: the solver no longer reads or writes
        // them, so they show as the zero they stand for.
        for (int j = 1; j <= n; ++j)
            row.push_back(j < i && j <= k ? complexText(Complex{}) : complexText(Coef[i][j]));
        row.push_back(complexText(Rhs[i]));
        Working->rows.push_back(std::move(row));
    }
}

void PivotSolver::SolveSystem(int n) {
    EliminateForward(n);
    if (!DivFailed) BackSubstitute(n);
}

void PivotSolver::EliminateForward(int n) {
    checkOrder(n);
    n_ = n;
    if (Working) {
        *Working = {{"step", "exchange", "pivot", "row"}, {}, ""};
        for (int j = 1; j <= n; ++j)
            Working->columns.push_back("x" + std::to_string(j));
        Working->columns.push_back("b");
        Working->note = "The augmented matrix as given (step 0) and after each pivot step.";
        record(0, "");
    }
    for (int k = 1; k <= n - 1; ++k) {
        PivotRows(k);
        const std::string exchange =
            exchanged_ ? "rows " + std::to_string(k) + " and " + std::to_string(exchanged_) : "";
        for (int i = k + 1; i <= n; ++i) {
            Complex f;
            Div(Coef[i][k], Coef[k][k], f);
            if (DivFailed) {
                if (Working)
                    Working->note +=
                        " A zero divisor ended the elimination at step " + std::to_string(k) + ".";
                return;
            }
            Complex t;
            for (int j = k + 1; j <= n; ++j) {
                ComplexMul(f, Coef[k][j], t);
                ComplexSub(Coef[i][j], t, Coef[i][j]);
            }
            ComplexMul(f, Rhs[k], t);
            ComplexSub(Rhs[i], t, Rhs[i]);
        }
        if (Working) record(k, exchange);
    }
}

void PivotSolver::PivotRows(int k) {
    const int n = n_;
    exchanged_ = 0;
    float best = Modulus(Coef[k][k]);
    int p = k;
    for (int i = k + 1; i <= n; ++i) {
        const float m = Modulus(Coef[i][k]);
        if (m > best) {
            best = m;
            p = i;
        }
    }
    if (p == k) return;
    exchanged_ = p;
    for (int j = k; j <= n; ++j)
        std::swap(Coef[p][j], Coef[k][j]);
    std::swap(Rhs[p], Rhs[k]);
}

void PivotSolver::BackSubstitute(int n) {
    checkOrder(n);
    if (n < 1) return;
    Div(Rhs[n], Coef[n][n], Sol[n]);
    // The flag is looked at only after the rows above: a failed last division still lets the
    // next row be computed, with Sol(n) = 0 + 0i.
    for (int i = n - 1; i >= 1; --i) {
        Complex s, t;
        for (int j = i + 1; j <= n; ++j) {
            ComplexMul(Coef[i][j], Sol[j], t);
            ComplexAdd(s, t, s);
        }
        ComplexSub(Rhs[i], s, t);
        Div(t, Coef[i][i], Sol[i]);
        if (DivFailed) return;
    }
}

std::string PivotSolver::ResultText(int n) const {
    checkOrder(n);
    std::string lines;
    for (int i = 1; i <= n; ++i) {
        lines += "x" + std::to_string(i) + " = ( " + num::singleText(Sol[i].Re) + " ) + i( " +
                 num::singleText(Sol[i].Im) + " )" + "\r\n\r\n";
    }
    return "The values of the variables are :\r\n\r\n" + lines;
}

} // namespace linsys
