// The Simpson engine: reads its exchange file in the current directory, writes the nested sums
// behind its estimate to the steps file and then the answer to its result file as one quoted
// field. Every failure is an answer too, so the front end always has something to show.
#include "common/exchange.h"
#include "expr/exchange.h"
#include "integrate/answer.h"

#include <string>

namespace {
std::string answer() {
    common::StepTable working;
    std::string text =
        integrate::simpsonEngineAnswer(std::string(common::exchange::kSimpson.exchange), &working);
    // Before the answer: the front end takes the result file as the sign that both are written.
    if (!working.empty()) expr::writeSteps(std::string(common::exchange::kSimpson.steps), working);
    return text;
}
} // namespace

int main() {
    return expr::answerInto(std::string(common::exchange::kSimpson.result), "The Simpson engine",
                            &answer);
}
