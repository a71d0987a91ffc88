// Finding brackets, list items and names in the text of an expression without being misled by its literals.
//
// A literal is the text between two equal quotes, or between "[" and its matching "]"; a quote or bracket without a
// partner is an ordinary character. Positions count bytes from 0, and every routine takes linear time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/text/chars.h"

namespace quarn {

// One-byte stand-ins for "<<" and ">>", and the brackets around the table name of an operand that has been evaluated.
inline constexpr char kSetOpenMask = '\x17';
inline constexpr char kSetCloseMask = '\x18';
inline constexpr char kEvaluatedOpen = '\x19';
inline constexpr char kEvaluatedClose = '\x1A';

enum class ScanDirection { Forward, Backward };

// Whether needle begins at that position, which may be the end of text.
inline bool stands_at(std::string_view text, std::size_t at, std::string_view needle) {
  return text.substr(at).starts_with(needle);
}

// Steps over the literals and bracketed groups of one text. It remembers the brackets that turned out to have no
// partner, so that a walk over the whole text stays linear.
class SpanScanner {
 public:
  // text must outlive the scanner.
  explicit SpanScanner(std::string_view text) : text_(text) {}

  // Each gives the position just behind what begins at `at`, or kNotFound when no such thing begins there.
  std::size_t quoted_end(std::size_t at) const;
  std::size_t literal_end(std::size_t at);
  std::size_t bracket_end(std::size_t at, std::string_view open, std::string_view close);

  // The position behind the literal, or else the character, at `at`.
  std::size_t skip_literal(std::size_t at);
  // The same, but parentheses and record-set brackets, masked or not, are stepped over as well.
  std::size_t skip_group(std::size_t at);

 private:
  enum class InnerLiterals { Skipped, PlainText };
  std::size_t partner_end(std::size_t at, std::string_view open, std::string_view close, InnerLiterals literals);

  std::string_view text_;
  std::unordered_set<std::size_t> unmatched_;
};

// Forward: the last byte of the close that matches the first open at or after start. Backward: the first byte of the
// open that matches the last close that ends at or before start. kNotFound when there is no match.
std::size_t strfindnext(std::string_view text, std::size_t start, std::string_view open, std::string_view close,
                        ScanDirection direction = ScanDirection::Forward);

// The innermost open that is still unclosed at the end of text, or kNotFound.
std::size_t unclosed_bracket(std::string_view text, std::string_view open, std::string_view close);

enum class WordMatch {
  Anywhere,
  WordStart,  // not behind a name character
  WholeWord,  // nor before one, nor behind a "."
};

// Replaces search outside literals; square brackets hide nothing when search itself holds one. Of overlapping
// matches the first in the given direction wins.
std::string sstrtran(std::string_view text, std::string_view search, std::string_view replacement,
                     WordMatch match = WordMatch::Anywhere, ScanDirection direction = ScanDirection::Forward);

// Turns each "<<" and ">>" outside literals into its mask. "<<<" is "<" and a bracket, ">>>" a bracket and ">".
std::string mask_set_brackets(std::string_view text);
std::string unmask_set_brackets(std::string_view text);

// The first needle at or after from that stands outside literals (and, at the top level, outside parentheses and
// record-set brackets too), or kNotFound.
std::size_t find_outside_literals(std::string_view text, std::string_view needle, std::size_t from = 0);
std::size_t find_top_level(std::string_view text, std::string_view needle, std::size_t from = 0);

// The untrimmed items between top-level separators, empty ones included: n separators give n + 1 items.
std::vector<std::string_view> split_top_level(std::string_view text, std::string_view separator = ",");

// Takes the first item, untrimmed, and its top-level separator off text. Nothing, leaving text as it is, when there is
// no such separator. To walk a whole list, use split_top_level.
std::optional<std::string_view> strbeforecommas(std::string_view& text, std::string_view separator = ",");

}  // namespace quarn
