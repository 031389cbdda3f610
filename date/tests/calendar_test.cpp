#include <gtest/gtest.h>

#include "date/calendar.h"

namespace {

using date::DatePart;
using date::Greeting;

TEST(DatePart, TwoDigitTextBelowTenNumberFromTenOn) {
    struct Row {
        int value;
        const char* text;
        bool isText;
    } rows[] = {{1, "01", true},   {5, "05", true},   {9, "09", true},
                {10, "10", false}, {12, "12", false}, {31, "31", false}};
    for (const Row& r : rows) {
        DatePart p(r.value);
        EXPECT_EQ(p.text(), r.text) << r.value;
        EXPECT_EQ(p.holdsText(), r.isText) << r.value;
        EXPECT_EQ(p.number(), r.value) << r.value;
    }
}

TEST(Weekday, NamesFromSundayAndOutsideTheWeekIsAFault) {
    const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(date::weekdayName(i), names[i - 1]);
    EXPECT_THROW(date::weekdayName(0), std::out_of_range);
    EXPECT_THROW(date::weekdayName(8), std::out_of_range);
}

// Every period's first and last day and the days just outside it.
TEST(GreetingTable, BoundsOfEveryPeriod) {
    struct Row {
        int month, day;
        std::optional<Greeting> want;
    } rows[] = {
        {12, 31, {}},
        {1, 1, Greeting::NewYear},
        {1, 5, Greeting::NewYear},
        {1, 6, {}},
        {1, 21, {}},
        {1, 22, Greeting::Jan23},
        {1, 24, Greeting::Jan23},
        {1, 25, Greeting::Republic},
        {1, 27, Greeting::Republic},
        {1, 28, {}},
        {4, 30, {}},
        {5, 1, Greeting::MayDay},
        {5, 2, {}},
        {8, 13, {}},
        {8, 14, Greeting::Independence},
        {8, 16, Greeting::Independence},
        {8, 17, {}},
        {8, 25, {}},
        {8, 26, Greeting::Janma},
        {8, 28, Greeting::Janma},
        {8, 29, {}},
        {9, 30, {}},
        {10, 1, Greeting::Oct02},
        {10, 3, Greeting::Oct02},
        {10, 4, {}},
        {11, 13, {}},
        {11, 14, Greeting::Guruday},
        {11, 16, Greeting::Guruday},
        {11, 17, {}},
        {12, 23, {}},
        {12, 24, Greeting::Christmas},
        {12, 26, Greeting::Christmas},
        {12, 27, {}},
        // The same day in another month matches nothing.
        {2, 1, {}},
        {7, 15, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(date::greetingFor(DatePart(r.month), DatePart(r.day)), r.want)
            << r.month << "-" << r.day;
}

} // namespace
