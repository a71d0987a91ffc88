/*
 * Reads an expression token by token and builds its Syntax tree by precedence climbing. token_ is
 * the one token of lookahead: the methods look at it, call take() to move on, and leave it on the
 * first token they did not use. expression() handles the binary operators and operand() what
 * stands between them, and they call each other for parentheses, arguments and prefixes. The first
 * mistake ends the parse with an exception, so no partial tree is returned.
 */
#include "platform/language/evaluation/parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/language/evaluation/failures.h"
#include "platform/language/tokens.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

// From the loosest to the tightest.
enum Precedence { kOr, kAnd, kNot, kComparison, kSum, kProduct, kPower };

struct Spelling {
  std::string_view text;
  Operator op;
  int precedence;
};

constexpr auto kSpellings = std::to_array<Spelling>({
    {"+", Operator::Add, kSum},
    {"-", Operator::Subtract, kSum},
    {"*", Operator::Multiply, kProduct},
    {"/", Operator::Divide, kProduct},
    {"%", Operator::Remainder, kProduct},
    {"^", Operator::Power, kPower},
    {"**", Operator::Power, kPower},
    {"=", Operator::Equal, kComparison},
    {"==", Operator::Identical, kComparison},
    {"<>", Operator::NotEqual, kComparison},
    {"!=", Operator::NotEqual, kComparison},
    {"#", Operator::NotEqual, kComparison},
    {"<", Operator::Less, kComparison},
    {"<=", Operator::LessOrEqual, kComparison},
    {">", Operator::Greater, kComparison},
    {">=", Operator::GreaterOrEqual, kComparison},
    {"$", Operator::ContainedIn, kComparison},
    {"AND", Operator::And, kAnd},
    {".AND.", Operator::And, kAnd},
    {"OR", Operator::Or, kOr},
    {".OR.", Operator::Or, kOr},
});

const Spelling* binary_operator(const Token& token) {
  const auto found =
      std::ranges::find_if(kSpellings, [&](const Spelling& spelling) { return token.is(spelling.text); });
  return found == kSpellings.end() ? nullptr : &*found;
}

Value date_literal(const Token& token) {
  std::string_view content = trim(token.content());
  const bool has_time = find_any(content, ":") != kNotFound;
  // Only blanks and separators mean an empty date or, with a colon, an empty date-time. This must
  // be settled before the parsing below, where an empty result means that the content was
  // unreadable.
  if (content.find_first_not_of(" /.-:") == kNotFound) return has_time ? Value(DateTime()) : Value(Date());
  if (content.starts_with('^')) content.remove_prefix(1);
  const Date date = has_time ? Date() : Date::parse(content);
  const Value moment = date.empty() ? Value(DateTime::parse(content)) : Value(date);
  if (moment.empty()) throw syntax_error(token.text);
  return moment;
}

Value literal_value(const Token& token) {
  if (token.kind == TokenKind::Text) return token.content();
  if (token.kind == TokenKind::Logical) return equal_ignoring_case(token.text, ".T.");
  if (token.kind == TokenKind::Date) return date_literal(token);
  const std::optional<Decimal> number = Decimal::parse(token.text);
  if (!number) throw syntax_error(token.text);
  return *number;
}

class Parser {
 public:
  Parser(std::string_view source, std::size_t from, int depth)
      : source_(source), token_(next_token(source, from)), depth_(depth) {}

  Syntax whole_expression() {
    Syntax syntax = expression(kOr);
    expect_end();
    return syntax;
  }

 private:
  // Takes the operators of this precedence and tighter ones.
  Syntax expression(int loosest) {
    Syntax left = operand();
    const Spelling* next = binary_operator(token_);
    // Each round gathers one precedence into a flat chain. For 1 + 2 * 3 - 4, the call for the
    // right side of + takes 2 * 3 and stops at -, which joins the same chain: its operands are 1,
    // 2 * 3 and 4. For 1 * 2 + 3, the finished product becomes the first operand of a second
    // round.
    while (next && next->precedence >= loosest) {
      const int precedence = next->precedence;
      Syntax chain = around(Syntax::Kind::Chain, std::move(left));
      for (; next && next->precedence == precedence; next = binary_operator(token_)) {
        take();
        chain.operators.push_back(next->op);
        // Asking for tighter operators only leaves an equal one to this loop, so 2 ^ 3 ^ 2 means
        // (2 ^ 3) ^ 2, or 64.
        chain.operands.push_back(expression(precedence + 1));
      }
      left = std::move(chain);
    }
    return left;
  }

  Syntax operand() {
    // Counts the operands that are open inside one another: 199 parentheses around a number pass,
    // 200 throw.
    if (++depth_ > kMaxNesting) throw too_deep();
    Syntax syntax = prefixed();
    --depth_;
    return syntax;
  }

  Syntax prefixed() {
    // A sign takes just the operand behind it and so binds tighter than a power: -2 ^ 2 is (-2) ^
    // 2, or 4.
    if (accept("-")) return around(Syntax::Kind::Minus, operand());
    if (accept("+")) return around(Syntax::Kind::Plus, operand());
    // NOT reaches over comparisons and stops at AND: NOT a = b AND c is (NOT a = b) AND c.
    if (accept("!") || accept("NOT") || accept(".NOT.")) return around(Syntax::Kind::Not, expression(kNot));
    if (accept("(")) {
      Syntax inner = expression(kOr);
      expect(")");
      return inner;
    }
    if (token_.kind == TokenKind::Name && !binary_operator(token_)) return name_or_call();
    if (token_.kind == TokenKind::Text || token_.kind == TokenKind::Number || token_.kind == TokenKind::Logical ||
        token_.kind == TokenKind::Date) {
      return {.kind = Syntax::Kind::Literal, .literal = literal_value(take())};
    }
    throw unexpected();
  }

  Syntax name_or_call() {
    Syntax syntax{.kind = Syntax::Kind::Name, .name = name()};
    if (!syntax.name.alias.empty()) return syntax;
    if (accept("(")) {
      syntax.kind = Syntax::Kind::Call;
      // f() has no operands, while f(a,) has two, the second Omitted.
      if (!token_.is(")")) syntax.operands = arguments();
      expect(")");
    } else if (token_.kind == TokenKind::Text && token_.text.front() == '[') {
      syntax.kind = Syntax::Kind::Call;
      syntax.operands = subscripts(take());
    }
    return syntax;
  }

  NameUse name() {
    const Token first = take_name();
    if (!accept(".")) return {"", std::string(first.text), first.position};
    const Token second = take_name();
    return {std::string(first.text), std::string(second.text), second.position};
  }

  // Square brackets right after a name cannot be a text.
  std::vector<Syntax> subscripts(const Token& brackets) const {
    // The inner parser ends before the closing bracket but keeps the positions of the whole text.
    // It also starts at the depth reached so far, so that nesting in brackets counts towards the
    // same limit.
    Parser inner(source_.substr(0, brackets.end() - 1), brackets.position + 1, depth_);
    std::vector<Syntax> list = inner.arguments();
    inner.expect_end();
    return list;
  }

  std::vector<Syntax> arguments() {
    std::vector<Syntax> list;
    do {
      const std::size_t begin = token_.position;
      list.push_back(argument());
      list.back().begin = begin;
      // This is the start of the next token, so blanks behind the argument are included: in f(a ,
      // b) the first argument runs from 2 to 4.
      list.back().end = token_.position;
    } while (accept(","));
    return list;
  }

  Syntax argument() {
    if (token_.is(",") || token_.is(")")) return {.kind = Syntax::Kind::Omitted};
    if (accept("@")) return {.kind = Syntax::Kind::Reference, .name = name()};
    return expression(kOr);
  }

  static Syntax around(Syntax::Kind kind, Syntax operand) {
    Syntax syntax{.kind = kind};
    syntax.operands.push_back(std::move(operand));
    return syntax;
  }

  // next_token() is evaluated before the exchange, so it still starts from the end of the old
  // token.
  Token take() { return std::exchange(token_, next_token(source_, token_.end())); }

  Token take_name() {
    if (token_.kind != TokenKind::Name) throw unexpected();
    return take();
  }

  bool accept(std::string_view word) {
    if (!token_.is(word)) return false;
    take();
    return true;
  }

  void expect(std::string_view word) {
    if (!accept(word)) throw unexpected();
  }

  void expect_end() const {
    if (token_.kind != TokenKind::End) throw unexpected();
  }

  Error unexpected() const { return syntax_error(source_.substr(token_.position)); }

  std::string_view source_;
  Token token_;
  int depth_;
};

}  // namespace

Syntax parse_expression(std::string_view text) { return Parser(text, 0, 0).whole_expression(); }

}  // namespace quarn::language
