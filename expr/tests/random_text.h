#pragma once
// Random texts for comparing an evaluator's fast path with its plain interpreter.
#include <random>
#include <string>

namespace exprtest {

// Random expressions over x, y and z (every operation, every way an operand can arrive) at
// ordinary points, at faults and at non-finite inputs.
class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}
    std::string sum(int depth) {
        std::string s = product(depth);
        for (int n = pick(3); n > 0; --n)
            s += (pick(2) ? "+" : "-") + product(depth);
        return s;
    }

  private:
    std::string product(int depth) {
        std::string s = power(depth);
        for (int n = pick(3); n > 0; --n)
            s += (pick(2) ? "*" : "/") + power(depth);
        return s;
    }
    std::string power(int depth) {
        std::string s = atom(depth);
        if (pick(5) == 0) s += "^" + atom(depth);
        return s;
    }
    std::string atom(int depth) {
        static const char* const kNumbers[] = {"0", "1", "2", "3", "0.5", "10", "700"};
        static const char* const kFunctions[] = {"sin", "cos", "tan", "ln", "log", "exp", "mod"};
        static const char* const kVariables[] = {"x", "y", "z"};
        const int choice = depth <= 0 ? pick(2) : pick(6);
        switch (choice) {
        case 0:
            return kVariables[pick(3)];
        case 1:
            return kNumbers[pick(7)];
        case 2:
        case 3:
            return std::string(kFunctions[pick(7)]) + "(" + sum(depth - 1) + ")";
        case 4:
            return "(" + sum(depth - 1) + ")";
        default:
            return "-" + atom(depth - 1);
        }
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::mt19937 random_;
};

} // namespace exprtest
