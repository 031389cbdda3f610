#include "common/failure.h"

namespace common {

std::string failureDescription(FailureCode code) {
    switch (code) {
    case FailureCode::Overflow:
        return "Overflow";
    case FailureCode::SubscriptOutOfRange:
        return "Subscript out of range";
    case FailureCode::DivisionByZero:
        return "Division by zero";
    case FailureCode::TypeMismatch:
        return "Type mismatch";
    case FailureCode::InternalError:
        return "Internal error";
    case FailureCode::FileNotFound:
        return "File not found";
    case FailureCode::InputPastEndOfFile:
        return "Input past end of file";
    case FailureCode::DeviceUnavailable:
        return "Device unavailable";
    case FailureCode::PermissionDenied:
        return "Permission denied";
    case FailureCode::PathFileAccessError:
        return "Path/File access error";
    case FailureCode::PathNotFound:
        return "Path not found";
    }
    return "Application-defined or object-defined error";
}

RuntimeFailure::RuntimeFailure(FailureCode code)
    : std::runtime_error(failureDescription(code)), code_(code) {}

void fail(FailureCode code) {
    throw RuntimeFailure(code);
}

} // namespace common
