// Expressions: parsed once, bound to the columns of a scope once, then evaluated on one record after another.
//
//   Scope scope;
//   Cursor& cursor = scope.open("sjkfrom", table);
//   const BoundExpression condition = Expression(text).bind(interpreter, scope);
//   for (Row row : rows) {
//     cursor.move_to(row);
//     if (condition.test()) ...
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language/scope.h"
#include "platform/value/value.h"

namespace quarn {

class BoundExpression;
class Interpreter;
namespace language {
class Node;
struct Syntax;
}  // namespace language

// Whether the arguments that a function declares unevaluated reach it as their source text, as they do in conditions
// and formulas, or are evaluated like any others.
enum class Quoting { Off, On };

// A field or variable as written.
struct NameUse {
  std::string alias;  // empty for a bare name
  std::string name;
  std::size_t position = 0;  // of the name in the expression's text
};

// Cheap to copy.
class Expression {
 public:
  // Throws the syntax Error, or the one for too deep nesting.
  explicit Expression(std::string_view text);
  static std::optional<Expression> try_parse(std::string_view text);

  const std::string& text() const { return text_; }
  // Both in order of appearance, repeats included.
  std::vector<NameUse> names() const;
  std::vector<NameUse> functions() const;

  // Never fails: an unknown name or a type mismatch is raised when an evaluation reaches it. The interpreter and the
  // scope must outlive the result.
  BoundExpression bind(Interpreter& interpreter, Scope& scope, Quoting quoting = Quoting::Off) const;

 private:
  std::string text_;
  std::shared_ptr<const language::Syntax> syntax_;
};

struct FieldUse {
  const Cursor* cursor;
  std::size_t column;

  friend bool operator==(const FieldUse&, const FieldUse&) = default;
};

// What the value of a bound expression depends on. Unevaluated arguments count too.
struct Dependencies {
  std::vector<FieldUse> fields;  // each once
  // Names that are no field, in upper case and with their alias: variables, or mistakes. Each once.
  std::vector<std::string> other_names;
  // It calls a function that knows the record's position or looks at other records, or one of which nothing is known.
  bool other_rows = false;
  // It calls a function with side effects, or one of which nothing is known, which may have some.
  bool side_effects = false;
  // It calls a function such as rand() or date(), whose result changes by itself.
  bool varies = false;
  // It calls a custom function, a name that is no function, or a function that evaluates a text that it is given, of
  // which nothing is known; the three flags above then hold. known_calls says what the registered functions that it
  // calls do themselves.
  bool unknown_calls = false;
  struct KnownCalls {
    bool other_rows = false;
    bool side_effects = false;
    bool varies = false;
  } known_calls;
};

// Evaluates on the records that the scope's cursors stand on. Failures are thrown as Error, with the expression's text
// as the statement. Cheap to copy.
class BoundExpression {
 public:
  Value value() const;
  // These save the cost of a Value, and throw the type mismatch for a value of another type.
  bool test() const;
  Decimal number() const;
  // A view of a cell, of a literal or of buffer; valid until that changes.
  std::string_view text(std::string& buffer) const;

  // The type of every value, where that is known without evaluating.
  std::optional<ValueType> type() const;
  const Dependencies& dependencies() const { return dependencies_; }
  // The field, when the expression is nothing else.
  std::optional<FieldUse> as_field() const;
  const std::string& source() const { return source_; }

 private:
  friend class Expression;
  BoundExpression() = default;

  std::shared_ptr<const language::Node> root_;
  Dependencies dependencies_;
  std::string source_;
};

// An expression whose value is the given one, whatever quotes or control characters a text holds.
std::string to_literal(const Value& value);

}  // namespace quarn
