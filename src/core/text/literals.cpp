/*
 * Copies a text while overwriting or dropping its literals, whose ends SpanScanner finds. The two
 * public functions differ in their delimiters, "[" counting only for transtringto0, and in what a
 * blank mask does.
 */
#include "core/text/literals.h"

#include "core/text/scanning.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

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
      // The mask starts afresh in each literal: "ab" turns one of five bytes into ababa.
      for (std::size_t i = 0; i < end - start; ++i) result += mask[i % mask.size()];
    }
    copied = end;
  }
}

}  // namespace

std::string transtringto0(std::string_view text, std::string_view mask) { return mask_literals(text, mask, "\"'["); }

std::string transtringto1(std::string_view text, std::string_view mask) {
  return mask_literals(text, is_blank(mask) ? std::string_view() : mask, "\"'");
}

}  // namespace quarn
