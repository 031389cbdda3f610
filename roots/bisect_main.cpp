// The bisection engine: reads its exchange file in the current directory, writes its halvings to
// the steps file and then the answer to its result file as one quoted field. Every failure is an
// answer too, so the front end always has something to show.
#include "common/exchange.h"
#include "common/numrules.h"
#include "expr/exchange.h"
#include "roots/bisection.h"

#include <string>

namespace {

const std::string inputName(common::exchange::kBisection.exchange);
const std::string resultName(common::exchange::kBisection.result);
const std::string stepsName(common::exchange::kBisection.steps);

std::string answer() {
    using num::doubleText;
    expr::Lines file = expr::readLines(inputName);
    if (!file.ok) return file.error;
    expr::FunctionInput f =
        expr::readFunction(file.lines, expr::RemovalOrder::Bisection, inputName);
    if (!f.ok) return f.error;
    expr::NumberLine left =
        expr::readNumber(file.lines, f.next, "The left bracketing value", inputName);
    if (!left.ok) return left.error;
    expr::NumberLine right =
        expr::readNumber(file.lines, f.next + 1, "The right bracketing value", inputName);
    if (!right.ok) return right.error;

    common::StepTable working;
    bisect::Outcome o =
        bisect::bisect(f.program, left.value, right.value, bisect::maxSteps, &working);
    // Before the answer: the front end takes the result file as the sign that both are written.
    if (!working.empty()) expr::writeSteps(stepsName, working);
    switch (o.kind) {
    case bisect::Outcome::UndefinedAtBracket:
        return std::string("f(x) is undefined at the ") + (o.atLeft ? "left" : "right") +
               " bracket " + doubleText(o.faultX) + ": " + expr::faultText(o.fault);
    case bisect::Outcome::NoSignChange:
        return "No sign change between the brackets: f(" + doubleText(left.value) +
               ") = " + expr::roughText(o.fLeft) + " and f(" + doubleText(right.value) +
               ") = " + expr::roughText(o.fRight) + " have the same sign";
    case bisect::Outcome::UndefinedInside:
        return "f(x) is undefined at x = " + doubleText(o.faultX) +
               " inside the bracket: " + expr::faultText(o.fault);
    case bisect::Outcome::Discontinuity:
        // The step limit ended the halving: the sign change is somewhere in the last bracket.
        if (o.lo < o.hi)
            return "f(x) changes sign between x = " + doubleText(o.lo) +
                   " and x = " + doubleText(o.hi) +
                   " without passing through zero (a pole or a jump): f = " +
                   expr::roughText(o.fBelow) + " and " + expr::roughText(o.fAbove) + " there, " +
                   expr::counted(o.iterations, "iteration", "iterations") +
                   ", the bracket could still shrink";
        return "f(x) changes sign at x = " + doubleText(o.root) +
               " without passing through zero (a pole or a jump): f = " +
               expr::roughText(o.fBelow) + " and " + expr::roughText(o.fAbove) + " on either side";
    case bisect::Outcome::NotClosed:
        return "After " + expr::counted(o.iterations, "iteration", "iterations") +
               " the bracket did not close on a root: f(x) changes sign between x = " +
               doubleText(o.lo) + " and x = " + doubleText(o.hi) +
               ", where f = " + expr::roughText(o.fBelow) + " and " + expr::roughText(o.fAbove);
    case bisect::Outcome::Root:
        break;
    }
    std::string text = "Root = " + doubleText(o.root) + " (f(root) = " + expr::roughText(o.froot) +
                       ", " + expr::counted(o.iterations, "iteration", "iterations");
    if (!o.converged) text += ", the bracket could still shrink";
    return text + ")";
}

} // namespace

int main() {
    return expr::answerInto(resultName, "The bisection engine", &answer);
}
