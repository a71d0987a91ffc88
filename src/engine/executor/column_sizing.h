// Finding the field that holds the values of a formula.
#pragma once

#include <string_view>

#include "engine/executor/related_scope.h"

namespace quarn {

// Takes in values of one type. Values of another are the type mismatch Error.
class ColumnSizer {
 public:
  // sample is one of the values.
  explicit ColumnSizer(const Value& sample);

  // The values of expression on the rows.
  void measure(RelatedScope& scope, const BoundExpression& expression, const Rows& rows);
  // The value on row, which was worked out beforehand.
  void measure(Row row, const Value& value);
  // The cells of the rows, converted.
  void measure(const Column& column, const Rows& rows);
  void require_width(int width) { width_ = std::max(width_, width); }

  // Text is as wide as the longest value without its trailing blanks, or a memo. A number has room for the sum of all
  // values, so that totals fit too, and the most decimals that one shows; those that are not finite do not count.
  Field field(std::string_view name) const;
  // The measured rows on which the expression gave such a number.
  const Rows& non_finite_rows() const { return non_finite_rows_; }

 private:
  void add_text(std::string_view text);
  void add_number(const Decimal& number);
  Field number_field(std::string_view name) const;

  ValueType type_;
  int width_ = 1;
  int decimals_ = 0;
  Decimal sum_;
  Decimal largest_;
  Rows non_finite_rows_;
};

// The width that a zero in parentheses asks for by its length, as in (0000); 0 for any other expression.
int width_of_written_zero(std::string_view expression);

}  // namespace quarn
