/*
 * Parses a text into a syntax tree, binds the tree to the cursors of a scope and evaluates the
 * bound nodes; the other way round, it writes a value as source text. Copies of an Expression
 * share one constant tree, so binding again needs no new parse. Parsing and evaluating both run
 * through naming_statement, which gives an Error the expression's text as its statement.
 */
#include "platform/language/expression.h"

#include <algorithm>

#include "platform/language/evaluation/binder.h"
#include "platform/language/evaluation/parser.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

using language::Syntax;

void collect(const Syntax& syntax, std::initializer_list<Syntax::Kind> kinds, std::vector<NameUse>& uses) {
  if (std::ranges::count(kinds, syntax.kind) > 0) uses.push_back(syntax.name);
  for (const Syntax& operand : syntax.operands) collect(operand, kinds, uses);
}

template <typename Action>
auto naming_statement(std::string_view statement, Action action) {
  try {
    return action();
  } catch (Error& error) {
    // An Error that already names a statement, such as one from a nested evaluation, keeps it, so
    // the innermost text is the one reported.
    if (error.statement().empty()) error.set_statement(std::string(statement));
    throw;
  }
}

// Without the cast, bytes of non-ASCII characters would be negative where char is signed, and
// would count as control characters.
bool needs_chr(char first_byte) { return first_byte == '"' || static_cast<unsigned char>(first_byte) < ' '; }

// The end of the longest piece from start on that can stand between double quotes. It ends inside a "{{", which would
// begin a template in a condition.
std::size_t quotable_end(std::string_view text, std::size_t start) {
  std::size_t at = start;
  while (at < text.size() && !needs_chr(text[at])) {
    // Splits between the two braces: a{{b becomes "a{"+"{b". The end is past start even when the
    // piece begins with the braces, so text_literal always moves on.
    if (text.substr(at).starts_with("{{")) return at + 1;
    at += char_size(text, at);
  }
  return at;
}

// Quoted pieces and chr(n) for what cannot be quoted, joined by "+".
std::string text_literal(std::string_view text) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size();) {
    if (needs_chr(text[at])) {
      // A tab becomes chr(9) and a double quote chr(34), so say "hi" is written as "say
      // "+chr(34)+"hi"+chr(34).
      pieces.push_back("chr(" + std::to_string(text[at++]) + ")");
    } else {
      const std::size_t end = quotable_end(text, at);
      pieces.push_back('"' + std::string(text.substr(at, end - at)) + '"');
      at = end;
    }
  }
  return pieces.empty() ? "\"\"" : join(pieces, "+");
}

std::string number_literal(const Decimal& number) {
  // The parentheses keep the division a single operand when the literal is put into a larger
  // expression.
  if (!number.finite()) return "(1/0)";
  // The short form serves only if rounding to the shown places loses nothing. A 0.125 that shows
  // two places would change, so it is written with its full scale.
  return number.rounded(number.shown()) == number ? number.text() : number.text(number.scale());
}

}  // namespace

Expression::Expression(std::string_view text)
    : text_(text),
      syntax_(naming_statement(text, [&] { return std::make_shared<Syntax>(language::parse_expression(text)); })) {}

std::optional<Expression> Expression::try_parse(std::string_view text) {
  try {
    return Expression(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::vector<NameUse> Expression::names() const {
  std::vector<NameUse> uses;
  collect(*syntax_, {Syntax::Kind::Name, Syntax::Kind::Reference}, uses);
  return uses;
}

std::vector<NameUse> Expression::functions() const {
  std::vector<NameUse> uses;
  collect(*syntax_, {Syntax::Kind::Call}, uses);
  return uses;
}

BoundExpression Expression::bind(Interpreter& interpreter, Scope& scope, Quoting quoting) const {
  language::Binder binder({interpreter.machine(), scope, quoting, language::Caller::Outside}, text_);
  BoundExpression bound;
  bound.root_ = binder.bind(*syntax_);
  bound.dependencies_ = binder.dependencies();
  bound.source_ = text_;
  // The caller may have changed a table's structure since the custom functions last ran in this scope.
  if (bound.dependencies_.side_effects) scope.forget_layout();
  return bound;
}

Value BoundExpression::value() const {
  return naming_statement(source_, [&] { return root_->value(); });
}

bool BoundExpression::test() const {
  return naming_statement(source_, [&] { return root_->test(); });
}

Decimal BoundExpression::number() const {
  return naming_statement(source_, [&] { return root_->number(); });
}

std::string_view BoundExpression::text(std::string& buffer) const {
  return naming_statement(source_, [&] { return root_->text(buffer); });
}

std::optional<ValueType> BoundExpression::type() const { return root_->type(); }

std::optional<FieldUse> BoundExpression::as_field() const { return root_->as_field(); }

std::string to_literal(const Value& value) {
  if (value.is_text()) return text_literal(value.text());
  if (value.is_number()) return number_literal(value.number());
  if (value.is_logical()) return value.logical() ? ".T." : ".F.";
  // Only dates and date-times are left at this point. Each has its own empty literal, so the type
  // survives along with the emptiness.
  if (value.empty()) return value.is_date() ? "{}" : "{  / / : :}";
  return "{^" + value.display_text() + "}";
}

}  // namespace quarn
