// Cuts the text of an expression or statement into its words, literals and symbols.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quarn {

enum class TokenKind {
  Name,     // also the bare words AND, OR and NOT
  Number,   // 12  1.5  .5  1e3
  Text,     // "…"  '…'  […]
  Logical,  // .T.  .F.
  Date,     // {…}
  Symbol,   // an operator (also .AND. .OR. .NOT.) or one of ( ) , . @ & ; ?
  Invalid,  // a byte that begins no token, or a literal that is never closed, up to the end of the text
  End,
};

struct Token {
  TokenKind kind = TokenKind::End;
  // As written, delimiters included; a view of the source.
  std::string_view text;
  // The offset of its first byte in the source.
  std::size_t position = 0;

  std::size_t end() const { return position + text.size(); }
  // Whether it is this name or symbol, ignoring case.
  bool is(std::string_view word) const;
  // What stands between the delimiters of a text or date literal.
  std::string_view content() const { return text.substr(1, text.size() - 2); }
};

// The first token at or after from, skipping blanks, tabs and line ends. Never fails.
Token next_token(std::string_view source, std::size_t from);
// All tokens, without the final End.
std::vector<Token> tokenize(std::string_view source);

// Whether the whole text is one name: letters, digits, "_" and double-byte characters, not beginning with a digit.
bool is_name(std::string_view text);

}  // namespace quarn
