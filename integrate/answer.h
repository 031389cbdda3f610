#pragma once
// The texts the area programs answer with: the Result box for an outcome (the integral, its
// estimate, the ends taken as limits, the other rules for comparison) and the refusals for
// inputs a rule cannot take. Pure functions: no dialogs.
#include "integrate/rules.h"

#include <string>

namespace integrate {

// "Integral = 0.333333333333333 (n = 6, estimated error 2.8E-17)" and, on lines of their own,
// the ends taken as limits and "Compare: ..." with the other rules; for a failed outcome, why.
std::string resultText(const Outcome& outcome, Rule rule, long long n);

// Why the rule cannot take n intervals, or an empty text when it can.
std::string countRefusal(Rule rule, double n);

} // namespace integrate
