// Reading one statement's text word by word.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/language/tokens.h"

namespace quarn::language {

// What a statement begins with.
enum class Keyword {
  None,
  If,
  Else,
  EndIf,
  DoCase,
  Case,
  Otherwise,
  EndCase,
  DoWhile,
  EndDo,
  For,
  EndFor,
  Scan,
  EndScan,
  Exit,
  Loop,
  Function,
  EndFunction,
  Parameters,
  LocalParameters,
  Return,
  Do,
  Local,
  Private,
  Public,
  Dimension,
  Store,
  Release,
  Display,
  List,
  Use,
  Select,
  Go,
  Skip,
  Locate,
};

// Words are keywords in lower case, which may be written cut to four letters, or symbols.
class Clause {
 public:
  explicit Clause(std::string_view text) : text_(text), token_(next_token(text, 0)) {}

  const Token& peek() const { return token_; }
  bool at_end() const { return token_.kind == TokenKind::End; }
  // Takes the next token if it is that word.
  bool accept(std::string_view word);
  // These throw the syntax Error for anything else.
  void expect(std::string_view word);
  void expect_end() const;
  std::string_view name();

  // Takes the keyword that begins a statement. A variable that is assigned to is none, whatever its name.
  Keyword keyword();
  // Takes all before the first of these words that stands outside parentheses, or up to the end.
  std::string_view until(std::initializer_list<std::string_view> words);
  std::string_view rest() { return until({}); }
  // Takes a literal, a parenthesised expression, or all up to the next blank.
  std::string_view operand();

 private:
  void move_to(std::size_t position) { token_ = next_token(text_, position); }

  std::string_view text_;
  Token token_;
};

Keyword leading_keyword(std::string_view statement);

// The pieces between the commas outside parentheses; none for a blank text.
std::vector<std::string_view> comma_items(std::string_view text);

// The position after the group that the token opens: "(…)" or "[…]". kNotFound when it opens none, or never closes it.
std::size_t group_end(std::string_view text, const Token& opening);

}  // namespace quarn::language
