// Calendar dates and local date-times of the years 1 to 9999. Either may be empty, which sorts before all others.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarn {

class Date {
 public:
  constexpr Date() = default;
  // Each of these gives the empty date for a day that does not exist.
  static Date from_parts(int year, int month, int day);
  static Date from_julian_day(std::int64_t day);
  // Year, month and day, separated by ".", "-" or "/". A time that follows is ignored.
  static Date parse(std::string_view text);
  // yyyymmdd.
  static Date parse_digits(std::string_view text);

  bool empty() const { return julian_day_ == 0; }
  // All 0 for the empty date.
  std::int32_t julian_day() const { return julian_day_; }
  int year() const;
  int month() const;
  int day() const;
  int weekday() const;  // 1 is Sunday

  Date plus_days(std::int64_t days) const;
  // A day that the new month lacks becomes its last.
  Date plus_months(std::int64_t months) const;

  // yyyy.mm.dd; nothing for the empty date.
  std::string text() const;
  // yyyymmdd; eight blanks for the empty date.
  std::string digits() const;

  friend auto operator<=>(const Date&, const Date&) = default;

 private:
  std::int32_t julian_day_ = 0;
};

class DateTime {
 public:
  constexpr DateTime() = default;
  // Empty when the date is empty or the time does not exist.
  explicit DateTime(Date date, int hour = 0, int minute = 0, int second = 0);
  // A date as Date::parse takes it, then optionally hh[:mm[:ss]].
  static DateTime parse(std::string_view text);
  // In the machine's time zone.
  static DateTime from_unix_time(std::int64_t seconds);
  std::int64_t unix_time() const;

  bool empty() const { return date_.empty(); }
  Date date() const { return date_; }
  int second_of_day() const { return second_of_day_; }
  int hour() const { return second_of_day_ / 3600; }
  int minute() const { return second_of_day_ / 60 % 60; }
  int second() const { return second_of_day_ % 60; }

  DateTime plus_seconds(std::int64_t seconds) const;
  std::int64_t seconds_since(const DateTime& earlier) const;

  // yyyy.mm.dd hh:mm:ss; nothing for the empty date-time.
  std::string text() const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  Date date_;
  std::int32_t second_of_day_ = 0;
};

}  // namespace quarn
