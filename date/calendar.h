#pragma once
// The date rules of the date window: two-digit day and month values, the weekday names and the
// festival greeting table. Plain values only: shows nothing and reads no clock.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace date {

// A day or month as the date window keeps it: the number itself, or from 1 to 9 the text "0"
// and the digit. Comparisons always use the numeric value.
class DatePart {
  public:
    explicit DatePart(int value);
    bool holdsText() const { return std::holds_alternative<std::string>(value_); }
    int number() const;
    std::string text() const;

  private:
    std::variant<int, std::string> value_;
};

// "Sunday" for 1 up to "Saturday" for 7.
std::string weekdayName(int weekday);

enum class Greeting {
    NewYear,
    Christmas,
    Republic,
    Jan23,
    MayDay,
    Independence,
    Janma,
    Oct02,
    Guruday
};

// The greeting row that matches, tested in table order; none on an ordinary day.
std::optional<Greeting> greetingFor(const DatePart& month, const DatePart& day);

} // namespace date
