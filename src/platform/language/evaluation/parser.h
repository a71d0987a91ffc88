// Turns the text of an expression into a tree that knows nothing of tables, variables or functions yet.
#pragma once

#include <string_view>
#include <vector>

#include "platform/language/evaluation/operators.h"
#include "platform/language/expression.h"

namespace quarn::language {

struct Syntax {
  enum class Kind {
    Literal,
    Name,
    Call,       // also an array's element
    Reference,  // the argument @name
    Omitted,    // nothing between two commas
    Plus,
    Minus,
    Not,
    Chain,  // operands joined by operators of one precedence; flat, so that its length costs no stack
  };

  Kind kind = Kind::Omitted;
  Value literal;
  NameUse name;
  std::vector<Syntax> operands;
  std::vector<Operator> operators;
  // Where an argument stands in the text.
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Throws the syntax Error, or the one for too deep nesting.
Syntax parse_expression(std::string_view text);

}  // namespace quarn::language
