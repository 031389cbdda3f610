#include "fit/handover.h"

#include <cmath>

#include "common/failure.h"
#include "common/numrules.h"

namespace fit {

double pointCount(const std::string& countText) {
    // A number beyond the Double range counts as infinitely many, for the range message.
    const double v =
        num::isNumeric(countText) ? num::rangedValue(countText) : num::textValue(countText);
    return num::roundHalfEven(std::fabs(v));
}

std::string trimBlanks(const std::string& s) {
    auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

HandOver prepareHandOver(const std::vector<std::string>& boxes) {
    auto box = [&boxes](int i) -> const std::string& {
        if (i < 0 || i >= static_cast<int>(boxes.size()))
            common::fail(common::FailureCode::SubscriptOutOfRange);
        return boxes[static_cast<std::size_t>(i)];
    };
    HandOver h;
    const double n = pointCount(box(0));
    const int m = num::integerRounding(n);
    auto refuse = [&h](std::string text, int style, std::string title) {
        h.message = std::move(text);
        h.style = style;
        h.title = std::move(title);
        return h;
    };
    for (int i = 1; i <= m; ++i)
        if (!num::isNumeric(box(i)))
            return refuse("Field number " + std::to_string(i) +
                              " of 'x-set' is empty or required integer or fraction number.",
                          48, "Type Mismatch Error");
    for (int i = m + 1; i <= 2 * m; ++i)
        if (!num::isNumeric(box(i)))
            return refuse("Field number " + std::to_string(i - m) +
                              " of 'y-set' is empty or required integer or fraction number.",
                          48, "Type Mismatch Error");
    const std::string& orderText = box(2 * m + 1);
    if (!num::isNumeric(orderText))
        return refuse(
            "Field of order of polynomial is empty or required integer or fraction number.", 48,
            "Type Mismatch Error");
    const double order = num::roundHalfEven(std::fabs(num::rangedValue(orderText)));
    if (order > 10) return refuse("Order of polynomial should be less than 11.", 0, "Range Error");

    h.lines.push_back(num::doubleText(n));
    for (int i = 1; i <= m; ++i) {
        h.lines.push_back(trimBlanks(box(i)));
        h.lines.push_back(trimBlanks(box(m + i)));
    }
    h.lines.push_back(trimBlanks(num::doubleText(order)));
    return h;
}

} // namespace fit
