#include "definitions/builder/picker_text.h"

#include "core/text/scanning.h"
#include "definitions/builder/caret_text.h"
#include "platform/language/expression.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "platform/value/decimal.h"

namespace quarn {
namespace {

// A comma inside a value.
constexpr std::string_view kEscapedComma = "{$,$}";

bool is_text_type(char type) { return type == 'C' || type == 'M'; }

// The last value needs no closing comma.
std::vector<std::string> values_in(std::string_view list) {
  std::vector<std::string> values(1);
  for (std::size_t at = 0; at < list.size();) {
    if (stands_at(list, at, kEscapedComma)) {
      values.back() += ',';
      at += kEscapedComma.size();
    } else if (list[at] == ',') {
      if (++at < list.size()) values.emplace_back();
    } else {
      values.back() += list.substr(at, char_size(list, at));
      at += char_size(list, at);
    }
  }
  return values;
}

std::string literal_for(const std::string& value, char type) {
  if (is_text_type(type)) return to_literal(trim(value).empty() ? " " : value);
  if (type != 'D' && type != 'T') return value;
  return (Decimal::parse_prefix(value).is_zero() ? "{" : "{^") + std::string(trim(value)) + "}";
}

// Escaped commas keep the items of the look-up list and the result list in step.
std::string look_up_list(std::vector<std::string> values) {
  for (std::string& value : values) value = replace_all(trim_right(value), ",", kEscapedComma);
  return to_literal(join(values, ","));
}

std::string quick_input_definition(const PickerChoice& choice, std::string_view values) {
  if (values.starts_with(',')) values.remove_prefix(1);
  const std::string list = "字符串列表("_gbk + to_literal(join(values_in(values), ",")) + ")";
  switch (choice.type) {
    case 'N':
      return choice.field + "=val(" + list + ")";
    case 'D':
      return choice.field + "=ctod(" + list + ")";
    case 'T':
      return choice.field + "=ctot(" + list + ")";
    case 'L':
      return choice.field + "=(\"T\"$upper(" + list + "))";
    default:
      return choice.field + "=" + list;
  }
}

BoxEdit look_up_edit(const PickerChoice& choice, std::string_view values, std::string_view text, std::size_t caret) {
  const std::string list = look_up_list(values.empty() ? choice.listed() : values_in(values));
  const std::string arguments =
      (choice.type == 'C' ? choice.field : "e_s(" + choice.field + ")") + "," + list + "," + list;
  if (!ends_with(text.substr(0, caret), "字符值查表("_gbk)) {
    return {caret, 0, "字符值查表("_gbk + arguments + "[,模糊标志])"_gbk};
  }
  const std::size_t close = strfindnext(text, caret - 1, "(", ")");
  return {caret, close == kNotFound ? 0 : close - caret, arguments};
}

// Where the reference "<<set>>(condition)." begins that text ends with; the end of text when it does not end in ".".
std::size_t set_reference_start(std::string_view text) {
  if (!text.ends_with('.')) return text.size();
  text.remove_suffix(1);
  text = before_last_group(text).value_or(text);
  return before_last_set(text).value_or(text).size();
}

// field is choice's, perhaps with its record set in front.
std::string condition_text(const PickerChoice& choice, const std::string& field, std::string values) {
  if (values.empty() && choice.current && !is_blank(*choice.current)) {
    values = picked_value_text(trim_right(*choice.current), choice.type);
  }
  if (!choice.op && values.empty()) return "empty(" + field + ")";
  const PickerOperator op = choice.op.value_or(picker_operators(choice.type).front());
  if (!op.takes_values()) return (op.test == PickerTest::Empty ? "empty(" : "!empty(") + field + ")";
  if (values.empty() && !choice.current) return field + op.sign;
  if (choice.quick_input && find_any(field, "[_") != 0) return quick_input_definition(choice, values);
  return orcondi(field, op, values, choice.type);
}

}  // namespace

std::vector<PickerOperator> picker_operators(char type) {
  const auto comparison = [](const char* sign) { return PickerOperator{sign, PickerTest::Compare, sign}; };
  const PickerOperator empty{"(空)"_gbk, PickerTest::Empty};
  const PickerOperator not_empty{"(非空)"_gbk, PickerTest::NotEmpty};
  if (type == 'L') return {comparison("="), comparison("<>")};
  if (!is_text_type(type)) {
    return {comparison("="), comparison("<>"), comparison(">="), comparison("<="), comparison(">"), comparison("<"),
            empty,           not_empty};
  }
  return {{"(等于)"_gbk, PickerTest::Compare, "="},
          {"(不等于)"_gbk, PickerTest::Compare, "<>"},
          {"(包含)"_gbk, PickerTest::Contains},
          {"(不包含)"_gbk, PickerTest::Lacks},
          empty,
          not_empty};
}

std::string picked_value_text(std::string_view value, char type) {
  if (value.empty() && is_text_type(type)) return " ,";
  return replace_all(value, ",", kEscapedComma) + ",";
}

std::string orcondi(std::string_view field, const PickerOperator& op, std::string_view values, char type) {
  std::vector<std::string> tests;
  for (const std::string& value : values_in(values)) {
    const std::string literal = literal_for(value, type);
    if (op.test == PickerTest::Compare) {
      tests.push_back(std::string(field) + op.sign + literal);
    } else {
      tests.push_back((op.test == PickerTest::Lacks ? "!" : "") + literal + "$" + std::string(field));
    }
  }
  const std::string_view connective = op.test == PickerTest::Lacks ? " and " : op.sign == "<>" ? " AND " : " OR ";
  return tests.size() == 1 ? tests.front() : "(" + join(tests, connective) + ")";
}

PickerInsertion picker_insertion(const PickerChoice& choice, std::string_view text, std::size_t caret) {
  // The blanks that a text begins with are part of it.
  const std::string_view picked = is_text_type(choice.type) ? trim_right(choice.values) : trim(choice.values);
  const std::string values = replace_all(replace_all(picked, kCrLf, ","), "\n", ",");
  const std::string_view before = text.substr(0, caret);
  if (choice.look_up || ends_with(before, "字符值查表("_gbk)) return {look_up_edit(choice, values, text, caret)};
  if (!choice.op && values.empty() && !choice.current) return {{caret, 0, choice.field}, LastInput::Field};

  // Only a comparison begins with the field, and so can follow the field's record set.
  const bool field_comes_first =
      choice.op ? choice.op->test == PickerTest::Compare : !values.empty() || !is_blank(*choice.current);
  const std::size_t start = field_comes_first ? caret : set_reference_start(before);
  const std::string field = std::string(before.substr(start)) + choice.field;
  return {{start, caret - start, condition_text(choice, field, values)}, LastInput::Condition};
}

}  // namespace quarn
