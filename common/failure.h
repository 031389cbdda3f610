#pragma once
// The run-time failures a program of the suite can meet, with their standard numbers and texts.
// Shows nothing itself: the forms dispatcher traps a RuntimeFailure and reports it.
#include <stdexcept>
#include <string>

namespace common {

enum class FailureCode : int {
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    InternalError = 51,
    FileNotFound = 53,
    InputPastEndOfFile = 62,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// The standard description of a failure number ("Overflow" for 6).
std::string failureDescription(FailureCode code);

class RuntimeFailure : public std::runtime_error {
  public:
    explicit RuntimeFailure(FailureCode code);
    FailureCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    std::string description() const { return what(); }

  private:
    FailureCode code_;
};

[[noreturn]] void fail(FailureCode code);

} // namespace common
