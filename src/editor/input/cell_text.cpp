/*
 * Shows cell values as text and reads text back by the field's type, with pasted text first
 * brought into typed form by as_typed and then sent through parse_cell_text like typed text.
 */
#include "editor/input/cell_text.h"

#include "platform/text/chars.h"

namespace quarn {
namespace {

template <typename Moment>
std::optional<Value> unless_empty(Moment moment) {
  // An empty moment stands for a failed parse here, since parse_cell_text has already answered
  // blank input.
  if (moment.empty()) return std::nullopt;
  return moment;
}

std::optional<Value> parse_logical(std::string_view text) {
  // The dots go first, so ".t." becomes "T" and gives true.
  const std::string word = upper(replace_all(text, ".", ""));
  if (word == "T" || word == "Y") return true;
  if (word == "F" || word == "N") return false;
  return std::nullopt;
}

}  // namespace

std::string cell_text(const Document& document, Cell cell) {
  if (!document.column(cell.column).bound()) return "";
  const Column& column = document.table().column(document.column(cell.column).field);
  if (column.field().is_memo()) return std::string(column.cell(cell.record));
  if (column.field().type == FieldType::Number && is_blank(column.cell(cell.record))) return "";
  return std::string(trim_right(column.value(cell.record).display_text()));
}

std::optional<Value> parse_cell_text(const Field& field, std::string_view text) {
  const ValueType type = field.value_type();
  // Text leaves before the trim below, so its leading and trailing blanks survive.
  if (type == ValueType::Text) return text;
  text = trim(text);
  if (text.empty()) return Value::empty_of(type);
  if (type == ValueType::Logical) return parse_logical(text);
  if (type == ValueType::Number) return Decimal::parse(text);

  // Eight characters are tried as bare digits first, as in "20240131"; other lengths, or an empty
  // result, go on to the general parser.
  const Date digits = text.size() == std::string_view("yyyymmdd").size() ? Date::parse_digits(text) : Date();
  if (type == ValueType::Date) return unless_empty(digits.empty() ? Date::parse(text) : digits);
  return unless_empty(digits.empty() ? DateTime::parse(text) : DateTime(digits));
}

std::string as_typed(ValueType type, std::string_view text) {
  // "1,234.5" becomes "1234.5", and below "TRUE" becomes "T", which parse_logical accepts.
  if (type == ValueType::Number) return replace_all(text, ",", "");
  const bool is_word = equal_ignoring_case(text, "true") || equal_ignoring_case(text, "false");
  return std::string(type == ValueType::Logical && is_word ? text.substr(0, 1) : text);
}

std::optional<Value> pasted_value(const Field& field, const Value& value) {
  const ValueType type = field.value_type();
  if (!value.is_text() || type == ValueType::Text) return value;
  return parse_cell_text(field, as_typed(type, value.text()));
}

}  // namespace quarn
