#include "core/text/literals.h"

#include <vector>

#include "core/text/scanning.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool needs_chr(char first_byte) { return first_byte == '"' || static_cast<unsigned char>(first_byte) < ' '; }

// The end of the longest piece from start on that can stand between double quotes.
std::size_t quotable_end(std::string_view text, std::size_t start) {
  std::size_t at = start;
  while (at < text.size() && !needs_chr(text[at])) {
    if (stands_at(text, at, "{{")) return at + 1;
    at += char_size(text, at);
  }
  return at;
}

std::string number_literal(const Decimal& number) {
  if (!number.finite()) throw Error(ErrorCode::Overflow, "数值溢出"_gbk);
  return number.rounded(number.shown()) == number ? number.text() : number.text(number.scale());
}

std::string mask_literals(std::string_view text, std::string_view mask, std::string_view delimiters) {
  SpanScanner scanner(text);
  std::string result;
  std::size_t copied = 0;
  while (true) {
    const std::size_t start = find_any(text, delimiters, copied);
    const std::size_t end = scanner.literal_end(start);
    if (end == kNotFound) return result.append(text, copied);
    result.append(text, copied, start - copied);
    if (!mask.empty()) {
      for (std::size_t i = 0; i < end - start; ++i) result += mask[i % mask.size()];
    }
    copied = end;
  }
}

}  // namespace

std::string text_literal(std::string_view text) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size();) {
    if (needs_chr(text[at])) {
      pieces.push_back("chr(" + std::to_string(text[at++]) + ")");
    } else {
      const std::size_t end = quotable_end(text, at);
      pieces.push_back('"' + std::string(text.substr(at, end - at)) + '"');
      at = end;
    }
  }
  return pieces.empty() ? "\"\"" : join(pieces, "+");
}

std::string value_literal(const Value& value) {
  if (value.is_text()) return text_literal(value.text());
  if (value.is_number()) return number_literal(value.number());
  if (value.is_logical()) return value.logical() ? ".T." : ".F.";
  if (value.empty()) return value.is_date() ? "{}" : "{  / / : :}";
  return "{^" + value.display_text() + "}";
}

std::string transtringto0(std::string_view text, std::string_view mask) { return mask_literals(text, mask, "\"'["); }

std::string transtringto1(std::string_view text, std::string_view mask) {
  return mask_literals(text, is_blank(mask) ? std::string_view() : mask, "\"'");
}

}  // namespace quarn
