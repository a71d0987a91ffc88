/*
 * Counts whole periods between dates, writes dates and times by a pattern of letters, and
 * registers these functions for expressions. To write a value, parts_of first splits it by its
 * type into year, month, day and time. written_date then fills in the format up to the first "HH"
 * and written_time the rest, which is how one letter can serve both month and minute.
 */
#include "engine/functions/date_functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/host.h"
#include "core/text/date_forms.h"
#include "platform/language/evaluation/failures.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The day stays 1 when a value gives only year and month. Numbers and texts never set time, so
// their hours, minutes and seconds are those of a default DateTime.
struct WrittenParts {
  std::string year;  // four characters
  std::int64_t month = 0;
  std::int64_t day = 1;
  DateTime time;
};

std::int64_t whole_number(std::string_view text) { return Decimal::parse_prefix(text).to_int(); }

// yyyymm or yyyymmdd.
WrittenParts parts_of_digits(std::string_view digits) {
  // substr throws when it starts beyond the end, so the start is held to the length of short
  // input.
  const auto two_digits = [&](std::size_t at) { return whole_number(digits.substr(std::min(at, digits.size()), 2)); };
  return {std::string(cut(digits, 4)), two_digits(4), digits.size() > 6 ? two_digits(6) : 1};
}

WrittenParts parts_of_number(const Decimal& number) {
  // Above 9999.99 a number cannot be yyyy.mm, so its digits are read as yyyymm or yyyymmdd.
  if (number > Decimal::from_units(999'999, 2)) return parts_of_digits(number.text(0));
  // 2024.03 gives month 3, and 2024.1 gives 10, being the same number as 2024.10. A bare year such
  // as 2024 gives 0, which is raised to 1 below.
  const std::int64_t month = ((number - number.truncated()) * 100).rounded(0).to_int();
  return {fmt::format("{:4}", number.to_int()), std::max<std::int64_t>(month, 1)};
}

WrittenParts parts_of_text(std::string_view text) {
  const std::string dotted = replace_all(trim(text), "-", ".");
  const std::vector<std::string_view> pieces = split(dotted, ".");
  if (pieces.size() == 1) return parts_of_digits(dotted);
  return {fmt::format("{:4}", whole_number(pieces[0])), whole_number(pieces[1]),
          pieces.size() > 2 ? whole_number(pieces.back()) : 1};
}

WrittenParts parts_of(const Value& value) {
  if (value.is_number()) return parts_of_number(language::finite(value.number()));
  if (value.is_text()) return parts_of_text(value.text());
  const DateTime time = value.is_date() ? DateTime(value.date()) : value.date_time();
  return {fmt::format("{:04}", time.date().year()), time.date().month(), time.date().day(), time};
}

// A doubled letter becomes two digits, a single one as few as needed.
void fill_in(std::string& format, char letter, std::int64_t number) {
  // Doubled letters go first, or the second step would take "MM" for two single ones. With month
  // 3, "MM/M" becomes "03/3".
  format = replace_all(format, std::string(2, letter), fmt::format("{:02}", number));
  format = replace_all(format, std::string(1, letter), std::to_string(number));
}

std::string written_date(std::string_view format, const WrittenParts& parts) {
  // "YYYY" is looked for first because it contains "YY". The short form keeps the last two digits,
  // 24 for 2024.
  std::string text = contains(format, "YYYY") ? replace_all(format, "YYYY", parts.year)
                                              : replace_all(format, "YY", pad_right(parts.year, 4).substr(2));
  fill_in(text, 'M', parts.month);
  fill_in(text, 'D', parts.day);
  return text;
}

std::string written_time(std::string format, DateTime time) {
  fill_in(format, 'H', time.hour());
  fill_in(format, 'M', time.minute());
  fill_in(format, 'S', time.second());
  return format;
}

// Years when no type is given; any text other than Y and M means days.
PeriodUnit unit_named(const Value& type) {
  if (type.empty() || equal_ignoring_case(trim(type.text()), "Y")) return PeriodUnit::Years;
  return equal_ignoring_case(trim(type.text()), "M") ? PeriodUnit::Months : PeriodUnit::Days;
}

bool is_left_out(const Value& argument) { return argument == Value(); }

}  // namespace

int 相隔时期(const Value& a, const Value& b, PeriodUnit unit) {
  Date first = date_from_any_form(a);
  Date last = date_from_any_form(b);
  if (first.empty() || last.empty()) return 0;
  // With the dates in order, the result is never negative.
  if (last < first) std::swap(first, last);
  if (unit == PeriodUnit::Days) return last.julian_day() - first.julian_day();
  // The comparison takes off 1 while the last month is not yet full. From 2000.05.20 to 2024.05.19
  // that is 288 - 1 = 287 months, and 287 / 12 gives 23 years.
  const int months = (last.year() - first.year()) * 12 + last.month() - first.month() - (last.day() < first.day());
  return unit == PeriodUnit::Months ? months : months / 12;
}

std::string 日期时间字符化(const Value& value, std::optional<std::string_view> format) {
  if (value.empty()) return {};
  if (!format && value.is_date_time()) return value.display_text();
  const WrittenParts parts = parts_of(value);
  const std::string letters = upper(format.value_or("YYYY.MM.DD"));
  // Without "HH" the whole format belongs to the date, so "MM:SS" gets the month for MM and keeps
  // its "SS".
  const std::size_t time_start = std::min(find_text(letters, "HH"), letters.size());
  return written_date(letters.substr(0, time_start), parts) + written_time(letters.substr(time_start), parts.time);
}

Value 数字型年月转换为日期型(const Value& year_month) {
  // Two decimals are needed to tell the months apart: 2024.1 becomes "2024.10" and then
  // "2024.10.01".
  return year_month.is_number() ? Date::parse(language::finite(year_month.number()).text(2) + ".01") : year_month;
}

void register_period_functions(Registry& functions, Host& host) {
  functions.add("相隔时期"_gbk,
                [](const Value& a, const Value& b, const Value& type) { return 相隔时期(a, b, unit_named(type)); });
  functions.add("日期时间字符化"_gbk, [](const Value& value, const Value& format) {
    if (is_left_out(format)) return 日期时间字符化(value);
    // A format that is given but is no text counts as an empty one and yields an empty text.
    return 日期时间字符化(value, format.is_text() ? format.text() : "");
  });
  functions.add("数字型年月转换为日期型"_gbk,
                [](const Value& year_month) { return 数字型年月转换为日期型(year_month); });

  // The functions keep a reference to host, which must therefore outlive their registration. Both
  // read its clock, so their results can change while the arguments stay the same.
  const auto age = [&host](const Value& birth) { return 相隔时期(birth, host.now().date(), PeriodUnit::Years); };
  functions.add("截止当前年龄"_gbk, age).varying();
  const auto year_month = [&host](const Value& date) {
    return 日期格式转换(is_left_out(date) ? host.now().date() : date, "N");
  };
  functions.add("数字型年月"_gbk, year_month).varying();
}

}  // namespace quarn
