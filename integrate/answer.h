#pragma once
// The texts the area programs answer with: the Result box for an outcome (the integral, its
// estimate, the ends taken as limits, the other rules for comparison), the refusals for inputs a
// rule cannot take, and the Simpson engine's whole answer to its exchange file. Pure functions
// but the last, which reads that file: no dialogs.
#include "integrate/rules.h"

#include <string>

namespace integrate {

// "Integral = 0.333333333333333 (n = 6, estimated error 2.8E-17)" and, on lines of their own,
// the warning of an estimate that cannot be trusted, the ends taken as limits and "Compare: ..."
// with the other rules; for a failed outcome, why.
std::string resultText(const Outcome& outcome, Rule rule, long long n);

// Why the estimate of a value cannot be trusted, with what to try; empty when it can.
std::string trustWarning(const Outcome& outcome, Rule rule);

// Why the rule cannot take n intervals, or an empty text when it can.
std::string countRefusal(Rule rule, double n);

// The Simpson engine's answer to the exchange file at inputName, on one line.
std::string simpsonEngineAnswer(const std::string& inputName);

} // namespace integrate
