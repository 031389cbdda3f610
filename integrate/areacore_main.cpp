// The Simpson engine: reads its exchange file in the current directory, writes the answer to
// its result file as one quoted field. Every failure is an answer too, so the front end always
// has something to show.
#include "common/exchange.h"
#include "expr/exchange.h"
#include "integrate/answer.h"

#include <string>

namespace {
std::string answer() {
    return integrate::simpsonEngineAnswer(std::string(common::exchange::kSimpson.exchange));
}
} // namespace

int main() {
    return expr::answerInto(std::string(common::exchange::kSimpson.result), "The Simpson engine",
                            &answer);
}
