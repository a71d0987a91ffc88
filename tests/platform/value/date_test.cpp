/*
 * Checks that dates and times are read strictly and that counting with them stays within the
 * calendar, with an empty value as the answer to anything impossible.
 */
#include "platform/value/date.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(Date, ReadsOnlyDaysThatExist) {
  for (const char* text : {"2024.02.29", " 2024-2-29 ", "2024/02/29 10:30"})
    EXPECT_EQ(Date::parse(text).text(), "2024.02.29");
  for (const char* text : {"", "2023.02.29", "2024.13.01", "2024.01", "0.1.1", "2024.01.011", "2024.01.01x"}) {
    EXPECT_TRUE(Date::parse(text).empty()) << text;
  }
  EXPECT_EQ(Date::parse_digits("00010101").digits(), "00010101");
  // An empty date is written as eight blanks.
  EXPECT_EQ(Date::parse_digits("2024 101").digits(), "        ");
}

TEST(Date, CountsDaysAndMonthsWithinTheCalendar) {
  const Date date = Date::from_parts(2024, 1, 31);
  EXPECT_EQ(date.julian_day(), 2'460'341);
  // The day is a Wednesday, so the count starts with Sunday as 1.
  EXPECT_EQ(date.weekday(), 4);
  EXPECT_EQ(date.plus_days(30).text(), "2024.03.01");
  // February 2023 has no day 31, so its last day is taken.
  EXPECT_EQ(date.plus_months(-11).text(), "2023.02.28");
  EXPECT_TRUE(Date::from_parts(9999, 12, 31).plus_days(1).empty());
  EXPECT_TRUE(date.plus_months(INT64_MAX).empty());
  EXPECT_TRUE(Date().plus_days(2'460'341).empty());
}

TEST(DateTime, CountsSecondsAcrossMidnight) {
  const DateTime time = DateTime::parse("2024.03.01 0:0:5");
  EXPECT_EQ(time.plus_seconds(-6).text(), "2024.02.29 23:59:59");
  // Missing minutes and seconds count as zero: 23:00:00 to 0:00:05 is 3600 + 5.
  EXPECT_EQ(time.seconds_since(DateTime::parse("2024.02.29 23")), 3605);
  EXPECT_EQ(DateTime::from_unix_time(time.unix_time()), time);
  EXPECT_TRUE(DateTime::parse("2024.03.01 24:00").empty());
}

}  // namespace
}  // namespace quarn
