/*
 * Builds a test for a pair of rows in two steps. order_of picks a way of comparing from the column
 * types, once for the whole column pair, and gggsametype wraps it with the signs that the
 * comparison admits. The returned function holds copies of both columns and may outlive the
 * arguments.
 */
#include "queries/comparison/value_condition.h"

#include "core/text/display_text.h"
#include "platform/text/collation.h"

namespace quarn {
namespace {

// Negative, zero or positive.
using PairOrder = std::function<int(Row left, Row right)>;

Decimal number_at(const Column& column, bool is_text, Row row) {
  return is_text ? Decimal::parse_prefix(column.cell(row)) : column.number(row);
}

PairOrder order_of(const Column& left, const Column& right) {
  const ValueType left_type = left.field().value_type();
  const ValueType right_type = right.field().value_type();
  // This asks for the field type, not the value type, so other fields with text values go on to
  // the tests below.
  if (left.field().type == FieldType::Text && right.field().type == FieldType::Text) {
    return [=](Row a, Row b) { return compare_text(left.cell(a), right.cell(b), Collation::Bytes); };
  }
  const bool left_text = left_type == ValueType::Text;
  const bool right_text = right_type == ValueType::Text;
  if ((left_type == ValueType::Number && (right_text || right_type == left_type)) ||
      (left_text && right_type == ValueType::Number)) {
    return [=](Row a, Row b) {
      // The sign is taken as a difference of two tests, giving 1, 0 or -1. A number 3 against the
      // text "12kg" compares as 3 and 12, so the result is -1.
      const auto order = number_at(left, left_text, a) <=> number_at(right, right_text, b);
      return (order > 0) - (order < 0);
    };
  }
  if (left_type == right_type) {
    return [=](Row a, Row b) { return compare_values(left.value(a), right.value(b), Collation::Bytes); };
  }
  return [=](Row a, Row b) { return compare_text(e_s(left.value(a)), e_s(right.value(b)), Collation::Bytes); };
}

}  // namespace

PairCondition gggsametype(const Column& left, std::string_view comparison, const Column& right) {
  // Each sign admits one outcome, so "<>" accepts less and more but not equal.
  const auto admits = [&](char sign) { return comparison.find(sign) != std::string_view::npos; };
  return [order = order_of(left, right), less = admits('<'), equal = admits('='), more = admits('>')](Row a, Row b) {
    const int result = order(a, b);
    if (result == 0) return equal;
    return result < 0 ? less : more;
  };
}

}  // namespace quarn
