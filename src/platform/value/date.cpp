/*
 * Keeps a date as a Julian day number, with 0 for the empty date, and a date-time as a date plus
 * the seconds since midnight. Parsing and month steps go through from_parts, and from there, like
 * day steps, through from_julian_day, whose range check keeps days outside the years 1 to 9999
 * out. Impossible input or a step out of the calendar gives an empty value, not an exception.
 */
#include "platform/value/date.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/text/chars.h"

namespace quarn {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kFirstJulianDay = 1'721'426;  // 0001.01.01
constexpr std::int64_t kLastJulianDay = 5'373'484;   // 9999.12.31
constexpr std::int64_t kJulianDayOf1970 = 2'440'588;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kLastYear = 9999;

// Callers rule out the empty date first, since its day 0 would come out as a real day long before
// year 1.
chrono::year_month_day calendar_day(Date date) {
  return chrono::sys_days(chrono::days(date.julian_day() - kJulianDayOf1970));
}

int days_in_month(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

// A step that leaves the calendar still does so afterwards, but overflows no sum.
std::int64_t limited(std::int64_t step) {
  // The bound is the last day counted in seconds, so it is wide enough for steps in days, months
  // and seconds alike.
  return std::clamp(step, -kLastJulianDay * kSecondsPerDay, kLastJulianDay * kSecondsPerDay);
}

// Takes blanks and up to most_digits digits off text. -1, which is no part of any date or time, when there are none.
int take_number(std::string_view& text, std::size_t most_digits) {
  text = trim_left(text);
  int number = 0;
  std::size_t count = 0;
  // The digit limit also keeps number from overflowing. With a limit of 4, "20240131" gives 2024
  // and leaves "0131".
  for (; count < std::min(most_digits, text.size()) && text[count] >= '0' && text[count] <= '9'; ++count) {
    number = number * 10 + (text[count] - '0');
  }
  text.remove_prefix(count);
  return count > 0 ? number : -1;
}

// The same for one of the separators and a number of up to two digits.
int take_next_number(std::string_view& text, std::string_view separators) {
  text = trim_left(text);
  if (text.empty() || separators.find(text.front()) == kNotFound) return -1;
  text.remove_prefix(1);
  return take_number(text, 2);
}

Date take_date(std::string_view& text) {
  // Each call takes its part off text, so the three must run in this order, as separate
  // statements. A missing part is -1, which from_parts refuses.
  const int year = take_number(text, 4);
  const int month = take_next_number(text, ".-/");
  const int day = take_next_number(text, ".-/");
  return Date::from_parts(year, month, day);
}

void write_number(int number, int width, char* out) {
  // Fills from the last digit backwards, so 7 at width 2 becomes "07".
  for (int at = width - 1; at >= 0; --at, number /= 10) out[at] = static_cast<char>('0' + number % 10);
}

}  // namespace

Date Date::from_parts(int year, int month, int day) {
  // The order of the tests matters: days_in_month needs a valid year and month.
  if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return {};
  return from_julian_day(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() +
                         kJulianDayOf1970);
}

Date Date::from_julian_day(std::int64_t day) {
  Date date;
  if (day >= kFirstJulianDay && day <= kLastJulianDay) date.julian_day_ = static_cast<std::int32_t>(day);
  return date;
}

Date Date::parse(std::string_view text) { return DateTime::parse(text).date(); }

Date Date::parse_digits(std::string_view text) {
  // Eight blanks, which digits() writes for the empty date, come back as the empty date through
  // the digit test below.
  if (text.size() != 8) return {};
  int number = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return {};
    number = number * 10 + (digit - '0');
  }
  return from_parts(number / 10'000, number / 100 % 100, number % 100);
}

int Date::year() const { return empty() ? 0 : int{calendar_day(*this).year()}; }
int Date::month() const { return empty() ? 0 : static_cast<int>(unsigned{calendar_day(*this).month()}); }
int Date::day() const { return empty() ? 0 : static_cast<int>(unsigned{calendar_day(*this).day()}); }
// Day 2440588, a Thursday, gives 2440589 % 7 + 1 = 5.
int Date::weekday() const { return empty() ? 0 : (julian_day_ + 1) % 7 + 1; }

Date Date::plus_days(std::int64_t days) const {
  return empty() ? Date() : from_julian_day(julian_day_ + limited(days));
}

Date Date::plus_months(std::int64_t months) const {
  // Counts months from January of year 0, so 12 is the first valid total. 2024.01.31 plus one
  // month is 24289, which splits into year 2024 and month 2, and the day drops from 31 to 29.
  const std::int64_t total = year() * 12 + month() - 1 + limited(months);
  if (empty() || total < 12 || total / 12 > kLastYear) return {};
  const int new_year = static_cast<int>(total / 12);
  const int new_month = static_cast<int>(total % 12) + 1;
  return from_parts(new_year, new_month, std::min(day(), days_in_month(new_year, new_month)));
}

// The later dot goes in first, as the one at 4 would shift the position of the other.
std::string Date::text() const { return empty() ? std::string() : digits().insert(6, 1, '.').insert(4, 1, '.'); }

std::string Date::digits() const {
  std::string written(8, ' ');
  if (empty()) return written;
  const chrono::year_month_day parts = calendar_day(*this);
  write_number(int{parts.year()}, 4, &written[0]);
  write_number(static_cast<int>(unsigned{parts.month()}), 2, &written[4]);
  write_number(static_cast<int>(unsigned{parts.day()}), 2, &written[6]);
  return written;
}

DateTime::DateTime(Date date, int hour, int minute, int second) {
  // Returning early leaves both members at their defaults, so a refused time equals DateTime().
  if (date.empty() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return;
  date_ = date;
  second_of_day_ = hour * 3600 + minute * 60 + second;
}

DateTime DateTime::parse(std::string_view text) {
  text = trim(text);
  const Date date = take_date(text);
  // The date must end at a blank or at the end of the text: "2024.1.123" leaves "3" after the day
  // 12 and is refused.
  if (!text.empty() && text.front() != ' ') return {};
  // Parts not written count as 0, but a malformed one is -1 and makes the result empty, as does
  // text left over after the seconds.
  const int hour = text.empty() ? 0 : take_number(text, 2);
  const int minute = text.empty() ? 0 : take_next_number(text, ":");
  const int second = text.empty() ? 0 : take_next_number(text, ":");
  return text.empty() ? DateTime(date, hour, minute, second) : DateTime();
}

DateTime DateTime::from_unix_time(std::int64_t seconds) {
  const std::time_t time = seconds;
  std::tm local{};
  // tm_year counts from 1900, so this test only keeps the sum below from overflowing; from_parts
  // enforces the last year.
  if (localtime_r(&time, &local) == nullptr || local.tm_year > kLastYear) return {};
  const Date date = Date::from_parts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return DateTime(date, local.tm_hour, local.tm_min, local.tm_sec);
}

std::int64_t DateTime::unix_time() const {
  if (empty()) return 0;
  // A tm_isdst of -1 leaves it to mktime to find out whether daylight saving time applies.
  std::tm local{.tm_sec = second(),
                .tm_min = minute(),
                .tm_hour = hour(),
                .tm_mday = date_.day(),
                .tm_mon = date_.month() - 1,
                .tm_year = date_.year() - 1900,
                .tm_isdst = -1};
  return std::mktime(&local);
}

DateTime DateTime::plus_seconds(std::int64_t seconds) const {
  if (empty()) return {};
  // The empty date-time is second 0 of day 0, so the difference is a plain count that divides into
  // day and time. 23:59:50 plus 20 seconds leaves a rest of 10 on the next day.
  const std::int64_t total = seconds_since(DateTime()) + limited(seconds);
  DateTime later(Date::from_julian_day(total / kSecondsPerDay));
  // An empty result keeps second 0, or it would no longer equal DateTime().
  if (!later.empty()) later.second_of_day_ = static_cast<std::int32_t>(total % kSecondsPerDay);
  return later;
}

std::int64_t DateTime::seconds_since(const DateTime& earlier) const {
  // Every day counts 86,400 seconds, so changes to daylight saving time have no effect here.
  return (date_.julian_day() - earlier.date_.julian_day()) * kSecondsPerDay + second_of_day_ - earlier.second_of_day_;
}

std::string DateTime::text() const {
  return empty() ? std::string() : fmt::format("{} {:02}:{:02}:{:02}", date_.text(), hour(), minute(), second());
}

}  // namespace quarn
