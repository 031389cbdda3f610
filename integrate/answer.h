#pragma once
// The texts the area programs answer with: the Result box for an outcome (the integral, its
// estimate, the ends taken as limits, the other rules for comparison), the refusals for inputs a
// rule cannot take, and the Simpson engine's whole answer to its exchange file. Pure functions
// but the last, which reads that file: no dialogs.
#include "common/steptable.h"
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

// The working table of a value: the nested sums its estimate was judged from, coarsest first,
// with n, the value (double text), its difference from the coarser one and the observed rate
// (the power of h the differences fall by). Empty for an outcome that is no value.
common::StepTable nestedSteps(const Outcome& outcome, Rule rule, long long n);

// The Simpson engine's answer to the exchange file at inputName, on one line; with `working`,
// the working table of the value it answers with (left empty when there is none).
std::string simpsonEngineAnswer(const std::string& inputName, common::StepTable* working = nullptr);

} // namespace integrate
