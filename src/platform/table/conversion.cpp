/*
 * Converts values between types and builds columns wide enough for a given list of values.
 * convert_value passes a value of the right type through and otherwise picks one of the as_
 * functions, which fall back to an empty or zero result for what they cannot read. column_holding
 * first derives a field from all the values, then stores them one by one.
 */
#include "platform/table/conversion.h"

#include <algorithm>

#include "platform/text/chars.h"

namespace quarn {
namespace {

// Expects a value that is not a number already, which convert_value ensures; dates give 0.
Decimal as_number(const Value& value) {
  if (value.is_text()) return Decimal::parse_prefix(value.text());
  return value.is_logical() && value.logical() ? 1 : 0;
}

bool as_logical(const Value& value) {
  if (!value.is_text()) return value.is_number() && !value.empty();
  const std::string word = upper(trim(value.text()));
  return word == "T" || word == "Y" || word == ".T." || word == ".Y.";
}

DateTime as_date_time(const Value& value) {
  if (value.is_date()) return DateTime(value.date());
  if (value.is_date_time()) return value.date_time();
  const std::string text(trim(value.display_text()));
  const DateTime parsed = DateTime::parse(text);
  // Text that does not parse as a date-time gets a second chance as the bare digits of a date.
  // Numbers come this way too, through their display text.
  return parsed.empty() ? DateTime(Date::parse_digits(text)) : parsed;
}

Field text_field_holding(std::string_view name, std::span<const Value> values) {
  std::size_t width = 1;
  // Trailing blanks do not count, and the width is at least 1 even when all texts are empty.
  for (const Value& value : values) width = std::max(width, trim_right(value.text()).size());
  return width > kMaxTextWidth ? Field::memo(name) : Field::text(name, static_cast<int>(width));
}

Field number_field_holding(std::string_view name, std::span<const Value> values) {
  int decimals = 0;
  Decimal lowest;
  Decimal highest;
  for (const Value& value : values) {
    decimals = std::max(decimals, value.number().shown());
    lowest = std::min(lowest, value.number());
    highest = std::max(highest, value.number());
  }
  const auto width = [&] {
    // Both extremes are measured because a minus sign takes room: -5.25 and 100 share 2 decimals,
    // giving "-5.25" and "100.00", so the width is 6.
    return static_cast<int>(std::max(lowest.text(decimals).size(), highest.text(decimals).size()));
  };
  while (decimals > 0 && width() > kMaxNumberWidth) --decimals;
  // Decimals are given up before whole digits. A number still too wide with none left meets the
  // capped width, and storing it is then up to Column::set.
  return Field::number(name, std::min(width(), kMaxNumberWidth), decimals);
}

Field field_holding(std::string_view name, std::span<const Value> values) {
  // The first value sets the type for all, and an empty list makes a text field.
  switch (values.empty() ? ValueType::Text : values.front().type()) {
    case ValueType::Number:
      return number_field_holding(name, values);
    case ValueType::Date:
      // One date-time among dates widens the field, so that its time is not lost.
      return std::ranges::any_of(values, &Value::is_date_time) ? Field::date_time(name) : Field::date(name);
    case ValueType::DateTime:
      return Field::date_time(name);
    case ValueType::Logical:
      return Field::logical(name);
    default:
      return text_field_holding(name, values);
  }
}

}  // namespace

Value convert_value(const Value& value, ValueType type) {
  if (value.type() == type) return value;
  switch (type) {
    case ValueType::Number:
      return as_number(value);
    case ValueType::Logical:
      return as_logical(value);
    case ValueType::Date:
      return as_date_time(value).date();
    case ValueType::DateTime:
      return as_date_time(value);
    default:
      return value.display_text();
  }
}

Column column_holding(std::string_view name, std::span<const Value> values) {
  Column column(field_holding(name, values), static_cast<Row>(values.size()));
  // A text cut to the measured width loses nothing but trailing blanks.
  for (Row row = 0; row < column.size(); ++row) column.set(row, values[row]);
  return column;
}

}  // namespace quarn
