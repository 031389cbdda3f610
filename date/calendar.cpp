#include "date/calendar.h"

#include <stdexcept>

namespace date {

DatePart::DatePart(int value) {
    if (value < 10)
        value_ = "0" + std::to_string(value);
    else
        value_ = value;
}

int DatePart::number() const {
    if (auto* n = std::get_if<int>(&value_)) return *n;
    return std::stoi(std::get<std::string>(value_));
}

std::string DatePart::text() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return std::to_string(std::get<int>(value_));
}

std::string weekdayName(int weekday) {
    static const char* const stems[] = {"Sun", "Mon", "Tues", "Wednes", "Thurs", "Fri", "Satur"};
    if (weekday < 1 || weekday > 7) throw std::out_of_range("weekday");
    return std::string(stems[weekday - 1]) + "day";
}

std::optional<Greeting> greetingFor(const DatePart& monthPart, const DatePart& dayPart) {
    const int month = monthPart.number();
    const int day = dayPart.number();
    struct Row {
        int month, first, last;
        Greeting window;
    };
    // The New Year row reads day < 6 and day >= 1; the others their inclusive bounds.
    static const Row rows[] = {
        {1, 1, 5, Greeting::NewYear},    {12, 24, 26, Greeting::Christmas},
        {1, 25, 27, Greeting::Republic}, {1, 22, 24, Greeting::Jan23},
        {5, 1, 1, Greeting::MayDay},     {8, 14, 16, Greeting::Independence},
        {8, 26, 28, Greeting::Janma},    {10, 1, 3, Greeting::Oct02},
        {11, 14, 16, Greeting::Guruday},
    };
    std::optional<Greeting> found;
    for (const Row& r : rows)
        if (month == r.month && day >= r.first && day <= r.last) found = r.window;
    return found;
}

} // namespace date
