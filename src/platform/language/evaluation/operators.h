// What the binary operators do to values.
#pragma once

#include <string_view>

#include "platform/value/value.h"

namespace quarn::language {

enum class Operator {
  Or,
  And,
  Equal,
  Identical,
  NotEqual,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  ContainedIn,
  Add,
  Subtract,
  Multiply,
  Divide,
  Remainder,
  Power,
};

inline bool is_comparison(Operator op) { return op >= Operator::Equal && op <= Operator::ContainedIn; }

// Whether a comparison holds between two things whose order is negative, zero or positive.
inline bool order_satisfies(Operator op, int order) {
  switch (op) {
    case Operator::NotEqual:
      return order != 0;
    case Operator::Less:
      return order < 0;
    case Operator::LessOrEqual:
      return order <= 0;
    case Operator::Greater:
      return order > 0;
    case Operator::GreaterOrEqual:
      return order >= 0;
    default:
      return order == 0;
  }
}

inline Decimal calculate(Operator op, const Decimal& a, const Decimal& b) {
  switch (op) {
    case Operator::Add:
      return a + b;
    case Operator::Subtract:
      return a - b;
    case Operator::Multiply:
      return a * b;
    case Operator::Divide:
      return a / b;
    case Operator::Remainder:
      return a % b;
    default:
      return power(a, b);
  }
}

bool texts_satisfy(Operator op, std::string_view a, std::string_view b, const Comparison& comparison);
// Throws the overflow error when either is not finite.
bool numbers_satisfy(Operator op, const Decimal& a, const Decimal& b);
// Throws the type mismatch, and the overflow error for a number that is not finite.
bool values_satisfy(Operator op, const Value& a, const Value& b, const Comparison& comparison);

// Adds b to a, or for Subtract joins them and moves a's trailing blanks to the end.
void join_texts(Operator op, std::string& a, std::string_view b);
// Any operator but And and Or. Throws the type mismatch.
Value apply_operator(Operator op, const Value& a, const Value& b, const Comparison& comparison);

}  // namespace quarn::language
