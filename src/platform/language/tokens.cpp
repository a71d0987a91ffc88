/*
 * Cuts the source from left to right, choosing each token's kind by how the remaining text begins.
 * next_token skips blanks and hands the rest to first_token; tokenize repeats this from each
 * token's end until End comes. A token takes at least one byte, Invalid ones too, so the loop
 * always ends. The tokens point into the source, which must outlive them.
 */
#include "platform/language/tokens.h"

#include <array>

#include "platform/text/chars.h"

namespace quarn {
namespace {

struct FixedToken {
  std::string_view text;
  TokenKind kind = TokenKind::Symbol;
};

// Tried before the single symbols, or "<=" would be cut into "<" and "=".
constexpr auto kLongTokens = std::to_array<FixedToken>({
    {".T.", TokenKind::Logical},
    {".F.", TokenKind::Logical},
    {".AND."},
    {".OR."},
    {".NOT."},
    {"**"},
    {"=="},
    {"<>"},
    {"!="},
    {"<="},
    {">="},
});
constexpr std::string_view kShortSymbols = "+-*/%^=#<>$!(),.@&;?";
constexpr std::string_view kBlanks = " \t\r\n";

bool digit_at(std::string_view text, std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

bool letter_at(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  const char byte = text[at];
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || char_size(text, at) == 2;
}

// Steps by whole characters, so that the second byte of a double-byte character is not judged by
// itself.
std::size_t name_size(std::string_view text) {
  std::size_t at = 0;
  while (letter_at(text, at) || digit_at(text, at)) at += char_size(text, at);
  return at;
}

std::size_t after_digits(std::string_view text, std::size_t at) {
  while (digit_at(text, at)) ++at;
  return at;
}

std::size_t number_size(std::string_view text) {
  std::size_t at = after_digits(text, 0);
  // In "1.and.x" the dot belongs to the operator.
  if (text.substr(at).starts_with('.') && !letter_at(text, at + 1)) at = after_digits(text, at + 1);
  // An exponent needs a digit: "1e-3" is one number, but "1em" gives the number 1 and then the
  // name em.
  if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const std::size_t exponent = at + (text[at + 1] == '+' || text[at + 1] == '-' ? 2 : 1);
    if (digit_at(text, exponent)) return after_digits(text, exponent);
  }
  return at;
}

// The literal that begins with text's first byte. Only square brackets nest.
FixedToken delimited(std::string_view text, char closer, TokenKind kind) {
  // Only "[" raises the depth, so a quote or brace ends at its first closer. In "[a[b]c]" the
  // depth goes 1, 2, 1, 0, and all seven bytes are one literal.
  std::size_t depth = 1;
  // The second byte of a GBK character can equal a bracket or brace, so it has to be stepped over
  // with the first.
  for (std::size_t at = 1; at < text.size(); at += char_size(text, at)) {
    if (text[at] == '[' && closer == ']') ++depth;
    if (text[at] == closer && --depth == 0) return {text.substr(0, at + 1), kind};
  }
  return {text, TokenKind::Invalid};
}

FixedToken first_token(std::string_view text) {
  // text must not be empty; next_token sees to that by returning End first.
  const char first = text.front();
  if (letter_at(text, 0)) return {text.substr(0, name_size(text)), TokenKind::Name};
  // Comes before the dotted operators: a dot with a digit after it, as in ".5", begins a number.
  if (digit_at(text, first == '.' ? 1 : 0)) return {text.substr(0, number_size(text)), TokenKind::Number};
  if (first == '"' || first == '\'') return delimited(text, first, TokenKind::Text);
  if (first == '[') return delimited(text, ']', TokenKind::Text);
  if (first == '{') return delimited(text, '}', TokenKind::Date);
  for (const FixedToken& token : kLongTokens) {
    const std::string_view start = text.substr(0, token.text.size());
    // The token keeps the source's spelling, so ".and." stays in lower case.
    if (first == token.text.front() && equal_ignoring_case(start, token.text)) return {start, token.kind};
  }
  return {text.substr(0, 1), kShortSymbols.find(first) == kNotFound ? TokenKind::Invalid : TokenKind::Symbol};
}

}  // namespace

// The dots are part of the text: is("and") holds for AND but not for .AND., so a caller that
// accepts both must ask for both.
bool Token::is(std::string_view word) const {
  return (kind == TokenKind::Name || kind == TokenKind::Symbol) && text.size() == word.size() &&
         equal_ignoring_case(text, word);
}

Token next_token(std::string_view source, std::size_t from) {
  const std::size_t start = source.find_first_not_of(kBlanks, from);
  if (start == kNotFound) return {TokenKind::End, {}, source.size()};
  const FixedToken token = first_token(source.substr(start));
  return {token.kind, token.text, start};
}

std::vector<Token> tokenize(std::string_view source) {
  std::vector<Token> tokens;
  for (Token token = next_token(source, 0); token.kind != TokenKind::End; token = next_token(source, token.end())) {
    tokens.push_back(token);
  }
  return tokens;
}

bool is_name(std::string_view text) { return letter_at(text, 0) && name_size(text) == text.size(); }

}  // namespace quarn
