// Any text through the number rules: no crash, no undefined behaviour, and the rules agree with
// each other (a text that passes the numeric test has a strict value equal to its text value;
// double and single text read back to the value they show).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/failure.h"
#include "common/numrules.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

double readBack(const std::string& t) {
    try {
        return num::strictValue(t);
    } catch (const common::RuntimeFailure&) {
        return NAN;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool numeric = num::isNumeric(text);
    double value = 0;
    bool valueOk = true;
    try {
        value = num::textValue(text);
    } catch (const common::RuntimeFailure& f) {
        check(f.code() == common::FailureCode::Overflow);
        valueOk = false;
    }
    try {
        double strict = num::strictValue(text);
        check(numeric);
        if (valueOk) check(strict == value || (std::isnan(strict) && std::isnan(value)));
    } catch (const common::RuntimeFailure& f) {
        check(!numeric || f.code() == common::FailureCode::Overflow);
    }
    try {
        (void)num::integerRounding(text);
    } catch (const common::RuntimeFailure&) {
    }
    // Round trips of the eight bytes as a Double and the first four as a Single.
    if (size >= 8) {
        double d;
        std::memcpy(&d, data, sizeof d);
        if (std::isfinite(d)) {
            std::string shown = num::doubleText(d);
            double back = readBack(shown);
            if (std::isfinite(back)) check(num::doubleText(back) == shown);
        }
        float f;
        std::memcpy(&f, data, sizeof f);
        if (std::isfinite(f)) {
            std::string shown = num::singleText(f);
            double back = readBack(shown);
            check(std::isfinite(back));
            check(num::singleText(static_cast<float>(back)) == shown);
        }
    }
    return 0;
}
