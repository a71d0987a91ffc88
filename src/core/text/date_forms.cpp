/*
 * Reads dates written as numbers, texts or date values, and writes them back as text or number. On
 * the way to a Date, a number is first spelled as text by number_as_date_text, so that
 * date_from_text does the reading for both. Month arithmetic takes a path of its own:
 * year_month_of yields the number yyyy.mm, and builds a full Date only when a text holds
 * separators or the value is neither text nor number.
 */
#include "core/text/date_forms.h"

#include <algorithm>

#include "platform/language/evaluation/failures.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The limits tell the forms apart by size: 20230826 lies above the first, 202308 above the second
// and 2023 above the third.
constexpr std::int64_t kAboveIsYearMonthDay = 10'000'000;
constexpr std::int64_t kAboveIsYearMonth = 100'000;
constexpr std::int64_t kAboveIsYear = 1'000;
constexpr std::int64_t kLastYear = 9'999;

Decimal year_dot_month(Decimal::Units year, Decimal::Units month) { return Decimal::from_units(year * 100 + month, 2); }

// The month that the decimals of yyyy.m or yyyy.mm stand for: .05 and .5 are both May.
std::int64_t month_in_decimals(const Decimal& number) {
  // No month has decimals from .13 on, so .2 and above must be a single digit: .5 times 10 is 5,
  // while .1 times 100 is 10, October.
  const Decimal fraction = number - number.truncated();
  const bool one_digit = fraction >= Decimal::from_units(2, 1);
  return (fraction * (one_digit ? 10 : 100)).rounded(0).to_int();
}

std::string number_as_date_text(const Decimal& number) {
  if (number > kAboveIsYearMonth) return number.text(0);
  if (number <= kAboveIsYear) return number.text();
  const std::string year = number.truncated().text();
  return number == number.truncated() ? year : year + "." + std::to_string(month_in_decimals(number));
}

// 2023年8月26日 and 2023/8/26 become 2023.8.26.
std::string with_dots(std::string_view text) {
  // 日 is dropped and not turned into a dot, because a dot at the end means to the callers that a
  // part is missing.
  std::string dotted = replace_all(trim(text), "日"_gbk, "");
  for (const std::string& separator : {"年"_gbk, "月"_gbk, "/"_gbk}) dotted = replace_all(dotted, separator, ".");
  return dotted;
}

Date date_from_text(std::string_view written) {
  std::string text = with_dots(written);
  // 2023年8月 arrives as "2023.8." and is completed to 2023.8.1.
  if (text.ends_with('.')) text += '1';
  const std::size_t dots = count_occurrences(text, ".");
  const std::size_t dashes = count_occurrences(text, "-");

  // This test comes before those on size, because 2023.8.6 has eight characters too.
  if (dots == 2 || dashes == 2) return DateTime::parse(text).date();
  if (text.size() == 8) return Date::parse_digits(text);
  if (text.size() == 6) return dots + dashes > 0 ? Date::parse(text + ".1") : Date::parse_digits(text + "01");
  if (std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return Date::parse(text + ".1.1");
  if (text.size() == 7) return Date::parse_digits(text.substr(0, 4) + text.substr(5) + "01");
  return Date::parse(text);
}

Decimal year_month_from_number(const Decimal& number) {
  // A whole year such as 2023 becomes 2023.01; zero, negative numbers and numbers with decimals
  // pass through unchanged.
  if (number <= kLastYear)
    return number > 0 && number == number.truncated() ? year_dot_month(number.to_int(), 1) : number;
  const std::int64_t digits = number > kAboveIsYearMonthDay ? number.to_int() / 100 : number.to_int();
  return year_dot_month(digits / 100, digits % 100);
}

Decimal year_month_from_text(std::string_view written) {
  std::string text = replace_all(replace_all(with_dots(written), "\\", "."), "-", ".");
  if (!contains(text, ".")) return year_month_from_number(Decimal::parse_prefix(text));
  if (text.ends_with('.')) text.pop_back();
  // 2023.8 is filled up to 2023.8.01, and 2023年, whose dot is gone by now, to 2023.01.01.
  for (std::size_t dots = count_occurrences(text, "."); dots < 2; ++dots) text += ".01";
  return date_as_number(DateTime::parse(text).date());
}

Decimal year_month_of(const Value& value) {
  if (value.is_text()) return year_month_from_text(value.text());
  if (value.is_number()) return year_month_from_number(language::finite(value.number()));
  return date_as_number(date_from_any_form(value));
}

}  // namespace

Date date_from_any_form(const Value& value) {
  if (value.is_date()) return value.date();
  if (value.is_date_time()) return value.date_time().date();
  if (value.is_number()) return date_from_text(number_as_date_text(language::finite(value.number())));
  return value.is_text() ? date_from_text(value.text()) : Date();
}

std::string date_as_text(Date date, std::string_view pattern) {
  if (date.empty()) return {};
  const std::string digits = date.digits();
  if (is_blank(pattern)) return digits;

  // The order matters: YYYY and YY shrink to Y, which then gives the year once, and MM must be
  // gone before M is looked for. The inserted digits hold no letters, so later replacements leave
  // them alone.
  const std::pair<std::string_view, std::string> replacements[] = {{"YYYY", "Y"},
                                                                   {"YY", "Y"},
                                                                   {"Y", digits.substr(0, 4)},
                                                                   {"MM", digits.substr(4, 2)},
                                                                   {"DD", digits.substr(6, 2)},
                                                                   {"M", std::to_string(date.month())},
                                                                   {"D", std::to_string(date.day())}};
  std::string text = upper(trim(pattern));
  for (const auto& [letters, part] : replacements) text = replace_all(text, letters, part);
  return text;
}

Decimal date_as_number(Date date, std::string_view pattern) {
  if (date.empty()) return 0;
  pattern = trim(pattern);
  // A dot decides before any D does, so yyyy.mm.dd also gives 2023.08.
  if (pattern.empty() || contains(pattern, ".")) return year_dot_month(date.year(), date.month());
  const int year_month = date.year() * 100 + date.month();
  return pattern.size() == 8 || contains(pattern, "D", Case::Ignore) ? year_month * 100 + date.day() : year_month;
}

Value 日期格式转换(const Value& value, std::string_view type, std::string_view pattern) {
  const Date date = date_from_any_form(value);
  if (equal_ignoring_case(trim(type), "C")) return date_as_text(date, pattern);
  if (equal_ignoring_case(trim(type), "N")) return date_as_number(date, pattern);
  // A value with a time of day comes back unchanged, and so keeps its time.
  return value.is_date_time() ? value : Value(date);
}

Decimal 某年月偏移N个月后的年月(const Value& year_month, std::int64_t months) {
  const Decimal start = year_month_of(year_month);
  if (!start.finite() || start <= 0) return 0;
  // Months are counted through from year 0: 2023.11 plus 3 is 2023 * 12 + 10 + 3 = 24289, which is
  // 2024 years and 1 month, so 2024.02. A negative count is turned away below, as its remainder
  // could give a month before the first.
  const Decimal::Units month_count = Decimal::Units{start.to_int()} * 12 + month_in_decimals(start) - 1 + months;
  return month_count < 0 ? Decimal(0) : year_dot_month(month_count / 12, month_count % 12 + 1);
}

}  // namespace quarn
