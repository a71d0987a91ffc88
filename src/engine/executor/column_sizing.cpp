/*
 * Collects the space that a series of values needs and turns it into a field definition. The
 * measure overloads feed add_text and add_number, which only ever raise the running maxima and the
 * sum of magnitudes, so the order of calls does not matter. field() reads that state last and
 * leaves it unchanged, picking the layout from the type that the sample fixed at construction.
 */
#include "engine/executor/column_sizing.h"

#include "platform/table/conversion.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// With room for a sign.
int whole_width(const Decimal& magnitude) { return 1 + static_cast<int>(magnitude.truncated().text().size()); }

}  // namespace

ColumnSizer::ColumnSizer(const Value& sample) : type_(sample.type()) {
  if (sample.is_number() && sample.number().finite()) decimals_ = sample.number().shown();
}

void ColumnSizer::measure(RelatedScope& scope, const BoundExpression& expression, const Rows& rows) {
  // Dates and logicals get fields of fixed layout, so their expression is not even evaluated here.
  if (type_ != ValueType::Text && type_ != ValueType::Number) return;
  std::string buffer;
  for (const Row row : rows) {
    scope.move_to(row);
    if (type_ == ValueType::Text) {
      add_text(expression.text(buffer));
    } else if (const Decimal number = expression.number(); number.finite()) {
      add_number(number);
    } else {
      non_finite_rows_.push_back(row);
    }
  }
}

void ColumnSizer::measure(Row row, const Value& value) {
  if (type_ == ValueType::Text) {
    add_text(value.text());
  } else if (type_ != ValueType::Number) {
    return;
  } else if (const Decimal& number = value.number(); number.finite()) {
    add_number(number);
  } else {
    non_finite_rows_.push_back(row);
  }
}

// Non-finite cells are passed over without entering non_finite_rows_, which lists only rows where
// the expression failed to give a finite number.
void ColumnSizer::measure(const Column& column, const Rows& rows) {
  for (const Row row : rows) {
    const Value value = convert_value(column.value(row), type_);
    if (value.is_text()) add_text(value.text());
    if (value.is_number() && value.number().finite()) add_number(value.number());
  }
}

void ColumnSizer::add_text(std::string_view text) {
  // One more than the limit is enough for field() to choose a memo, and clamping before the cast
  // keeps a huge length from overflowing int.
  require_width(static_cast<int>(std::min<std::size_t>(trim_right(text).size(), kMaxTextWidth + 1)));
}

void ColumnSizer::add_number(const Decimal& number) {
  sum_ += number.abs();
  largest_ = std::max(largest_, number.abs());
  decimals_ = std::max(decimals_, number.shown());
}

Field ColumnSizer::field(std::string_view name) const {
  switch (type_) {
    case ValueType::Text:
      return width_ > kMaxTextWidth ? Field::memo(name) : Field::text(name, width_);
    case ValueType::Number:
      return number_field(name);
    case ValueType::Date:
      return Field::date(name);
    case ValueType::DateTime:
      return Field::date_time(name);
    case ValueType::Logical:
      break;
  }
  return Field::logical(name);
}

Field ColumnSizer::number_field(std::string_view name) const {
  // Decimals give way to the whole digits of the largest single value, not to those of the sum; a
  // sum too long for the column is cut off by the limit below. For 12.5 and -990.25 the sum is
  // 1002.75: whole is 5, decimals 2, width 5 + 2 + 1 = 8.
  const int decimals = std::max(0, std::min(decimals_, kMaxNumberWidth - whole_width(largest_) - 1));
  const int whole = sum_.finite() ? whole_width(sum_) : kMaxNumberWidth;
  const int width = std::max(width_, whole + (decimals > 0 ? decimals + 1 : 0));
  return Field::number(name, std::min(width, kMaxNumberWidth), decimals);
}

int width_of_written_zero(std::string_view expression) {
  if (!expression.starts_with('(') || !expression.ends_with(')')) return 0;
  std::string digits(expression.substr(1, expression.size() - 2));
  // Signs do not count towards the width: (-0.00) gives 4. Without a leading zero, as in (.00),
  // the result is 0, which require_width ignores.
  std::erase_if(digits, [](char byte) { return byte == '+' || byte == '-'; });
  const bool is_zero = digits.starts_with('0') && digits.find_first_not_of("0.") == kNotFound;
  return is_zero ? static_cast<int>(digits.size()) : 0;
}

}  // namespace quarn
