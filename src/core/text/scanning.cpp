/*
 * Finds, splits and replaces pieces of an expression while passing over what its literals and
 * brackets hide. The forward searches test for the needle at a position, then let a SpanScanner
 * give the next one, behind the literal, group or character there. The scanner remembers openings
 * that proved unmatched, so it belongs to a single text and is shared for a whole walk.
 * Replacement collects the matches, drops overlapping ones and then copies; the masking of set
 * brackets builds on it.
 */
#include "core/text/scanning.h"

#include <algorithm>
#include <array>

#include "core/text/identifiers.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct BracketPair {
  std::string_view open;
  std::string_view close;
};

constexpr std::string_view kOpenMask{&kSetOpenMask, 1};
constexpr std::string_view kCloseMask{&kSetCloseMask, 1};
constexpr std::array<BracketPair, 4> kGroupBrackets{
    {{"(", ")"}, {"<<", ">>"}, {kOpenMask, kCloseMask}, {{&kEvaluatedOpen, 1}, {&kEvaluatedClose, 1}}}};

bool is_quote(char byte) { return byte == '"' || byte == '\''; }

// A reference to a definition may hold quoted values, whereas in a bracket literal a quote is plain text.
bool is_definition_reference(std::string_view text, std::size_t at) {
  const std::size_t name = at + (stands_at(text, at, "[*") ? 2 : 1);
  return stands_at(text, name, "条件."_gbk) || stands_at(text, name, "字段."_gbk);
}

// Also requires needle to begin on a character boundary, since the second byte of a two-byte
// character could pass for its first byte. When needle is longer than end, start wraps around, but
// ends_with has then failed and start goes unused.
bool ends_at(std::string_view text, std::size_t end, std::string_view needle) {
  const std::size_t start = end - needle.size();
  return text.substr(0, end).ends_with(needle) && char_start(text, start) == start;
}

bool fits_word(std::string_view text, std::size_t start, std::size_t end, WordMatch match) {
  if (match == WordMatch::Anywhere) return true;
  if (name_character_before(text, start)) return false;
  return match == WordMatch::WordStart || (!name_character_at(text, end) && !text.substr(0, start).ends_with('.'));
}

// Every place outside literals where search begins, overlapping ones included.
std::vector<std::size_t> occurrences(std::string_view text, std::string_view search, WordMatch match) {
  // A search such as "[a]" would be hidden by the very brackets it looks for, so when search holds
  // one, only quotes hide text.
  const bool brackets_hide = find_any(search, "[]") == kNotFound;
  SpanScanner scanner(text);
  std::vector<std::size_t> found;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t hidden_end = brackets_hide ? scanner.literal_end(at) : scanner.quoted_end(at);
    if (hidden_end != kNotFound) {
      at = hidden_end;
      continue;
    }
    if (stands_at(text, at, search) && fits_word(text, at, at + search.size(), match)) found.push_back(at);
    at += char_size(text, at);
  }
  return found;
}

// Expects ascending starts and leaves them ascending, as the copying in sstrtran needs. For "<<"
// in "<<<" the starts are 0 and 1: Forward keeps 0, while Backward turns the list round, meets 1
// first and keeps that.
void drop_overlaps(std::vector<std::size_t>& starts, std::size_t size, ScanDirection direction) {
  if (direction == ScanDirection::Backward) std::ranges::reverse(starts);
  std::vector<std::size_t> kept;
  for (const std::size_t start : starts) {
    if (kept.empty() || std::max(start, kept.back()) - std::min(start, kept.back()) >= size) kept.push_back(start);
  }
  if (direction == ScanDirection::Backward) std::ranges::reverse(kept);
  starts = std::move(kept);
}

std::size_t next_top_level(std::string_view text, SpanScanner& scanner, std::string_view needle, std::size_t from) {
  // An empty needle would match on the spot, and split_top_level would then add empty items
  // without end.
  if (needle.empty()) return kNotFound;
  for (std::size_t at = from; at < text.size(); at = scanner.skip_group(at)) {
    if (stands_at(text, at, needle)) return at;
  }
  return kNotFound;
}

}  // namespace

std::size_t SpanScanner::quoted_end(std::size_t at) const {
  if (at >= text_.size() || !is_quote(text_[at])) return kNotFound;
  const std::size_t partner = text_.find(text_[at], at + 1);  // a quote is never the second byte of a character
  return partner == kNotFound ? kNotFound : partner + 1;
}

std::size_t SpanScanner::literal_end(std::size_t at) {
  if (at >= text_.size() || text_[at] != '[') return quoted_end(at);
  return partner_end(at, "[", "]",
                     is_definition_reference(text_, at) ? InnerLiterals::Skipped : InnerLiterals::PlainText);
}

std::size_t SpanScanner::bracket_end(std::size_t at, std::string_view open, std::string_view close) {
  if (at >= text_.size() || !stands_at(text_, at, open)) return kNotFound;
  return partner_end(at, open, close, InnerLiterals::Skipped);
}

// Keeps a stack of openings that await their close and returns once the first is closed. For
// "(a(b))" from 0 it holds 0, then 0 and 2, then 0 again, and the result is 6. When literals are
// skipped, skip_literal can lead back here for a "[".
std::size_t SpanScanner::partner_end(std::size_t at, std::string_view open, std::string_view close,
                                     InnerLiterals literals) {
  if (unmatched_.contains(at)) return kNotFound;
  std::vector<std::size_t> unclosed{at};
  for (at += open.size(); at < text_.size();) {
    // close is tested before open so that equal ones, such as two quotes, pair up; the other way
    // round each quote would only nest deeper.
    if (stands_at(text_, at, close)) {
      at += close.size();
      unclosed.pop_back();
      if (unclosed.empty()) return at;
    } else if (stands_at(text_, at, open)) {
      unclosed.push_back(at);
      at += open.size();
    } else {
      at = literals == InnerLiterals::Skipped ? skip_literal(at) : at + char_size(text_, at);
    }
  }
  // Whatever is left on the stack is unmatched, and later calls for it return at once. In "((a)"
  // only 0 is recorded, because the opening at 1 did find its close.
  unmatched_.insert(unclosed.begin(), unclosed.end());
  return kNotFound;
}

std::size_t SpanScanner::skip_literal(std::size_t at) {
  const std::size_t end = literal_end(at);
  return end != kNotFound ? end : at + char_size(text_, at);
}

// at must lie inside the text, as its byte is read unchecked. An opening without a partner falls
// through to skip_literal, so a stray "(" does not hide the rest of the text.
std::size_t SpanScanner::skip_group(std::size_t at) {
  for (const auto& [open, close] : kGroupBrackets) {
    if (text_[at] != open.front()) continue;
    if (const std::size_t end = bracket_end(at, open, close); end != kNotFound) return end;
  }
  return skip_literal(at);
}

std::size_t strfindnext(std::string_view text, std::size_t start, std::string_view open, std::string_view close,
                        ScanDirection direction) {
  if (open.empty() || close.empty() || text.empty()) return kNotFound;
  if (direction == ScanDirection::Forward) {
    if (start >= text.size()) return kNotFound;
    const std::size_t end = SpanScanner(text).bracket_end(find_text(text, open, start), open, close);
    return end == kNotFound ? kNotFound : end - 1;
  }
  // start is the last byte the close may cover. In "(a)(b)" with start 4 the ")" at 5 is out of
  // reach, so the one at 2 is taken and the result is 0. If that close has no partner, earlier
  // ones are not tried.
  for (std::size_t end = std::min(start, text.size() - 1) + 1; end > 0; --end) {
    if (ends_at(text, end, close)) return unclosed_bracket(text.substr(0, end - close.size()), open, close);
  }
  return kNotFound;
}

// Reads backwards as if a close stood just behind text, hence the initial depth of 1. In
// "f(a,(b),c" the ")" raises it to 2, its "(" lowers it to 1, and the "(" at 1 ends the search.
// Square brackets hide nothing here.
std::size_t unclosed_bracket(std::string_view text, std::string_view open, std::string_view close) {
  std::size_t depth = 1;
  for (std::size_t end = text.size(); end > 0;) {
    if (ends_at(text, end, open)) {
      end -= open.size();
      if (--depth == 0) return end;
    } else if (ends_at(text, end, close)) {
      end -= close.size();
      ++depth;
    } else if (is_quote(text[--end])) {
      // Jumps to the opening quote. For a lone quote rfind gives npos, and min leaves end where it
      // is, so the quote counts as a character.
      end = std::min(end, text.substr(0, end).rfind(text[end]));
    }
  }
  return kNotFound;
}

std::string sstrtran(std::string_view text, std::string_view search, std::string_view replacement, WordMatch match,
                     ScanDirection direction) {
  if (search.empty()) return std::string(text);
  std::vector<std::size_t> starts = occurrences(text, search, match);
  drop_overlaps(starts, search.size(), direction);

  std::string result;
  std::size_t copied = 0;
  // The starts are ascending and at least search.size() apart, so start - copied cannot wrap.
  for (const std::size_t start : starts) {
    result.append(text, copied, start - copied).append(replacement);
    copied = start + search.size();
  }
  return result.append(text, copied);
}

namespace {

// Stand in for the quotes of table names while the brackets are found.
constexpr char kNameApostrophe = '\x1c';
constexpr char kNameQuote = '\x1d';

// A table's name, such as o'neil, may hold a quote of its own, which must not pair with a quote elsewhere. Such a name
// stands between "<<" and ">>" with no bracket between them and an odd number of one kind of quote, and no parenthesis
// before its first quote, which would make it a named set with a text among its values.
bool has_own_quote(std::string_view name) {
  const std::size_t first_quote = name.find_first_of("'\"");
  if (first_quote == std::string_view::npos || name.substr(0, first_quote).find('(') != std::string_view::npos) {
    return false;
  }
  return std::ranges::count(name, '\'') % 2 == 1 || std::ranges::count(name, '"') % 2 == 1;
}

std::string shield_quotes_in_names(std::string_view text) {
  std::string shielded(text);
  SpanScanner scanner(text);
  for (std::size_t at = 0; at < text.size();) {
    // Of a run of "<", the last two open the set.
    if (stands_at(text, at, "<<") && !stands_at(text, at + 2, "<")) {
      const std::size_t close = text.find(">>", at + 2);
      const std::size_t open = text.find("<<", at + 2);
      if (close != std::string_view::npos && (open == std::string_view::npos || open > close)) {
        if (has_own_quote(text.substr(at + 2, close - at - 2))) {
          for (std::size_t byte = at + 2; byte < close; ++byte) {
            if (text[byte] == '\'') shielded[byte] = kNameApostrophe;
            if (text[byte] == '"') shielded[byte] = kNameQuote;
          }
        }
        // The name is passed over whole even when nothing was replaced; otherwise skip_literal
        // could take a quote in it for the start of a literal.
        at = close + 2;
        continue;
      }
    }
    at = scanner.skip_literal(at);
  }
  return shielded;
}

}  // namespace

std::string mask_set_brackets(std::string_view text) {
  const bool may_hold_quoted_names = text.find_first_of("'\"") != std::string_view::npos;
  const std::string shielded = may_hold_quoted_names ? shield_quotes_in_names(text) : std::string(text);
  // Replacing the opening brackets backward and the closing ones forward turns "<<<a>>>" into "<",
  // mask, "a", mask, ">". The quotes return only after both passes, since either could pair the
  // quote of a name with a later one.
  std::string masked =
      sstrtran(sstrtran(shielded, "<<", kOpenMask, WordMatch::Anywhere, ScanDirection::Backward), ">>", kCloseMask);
  if (may_hold_quoted_names) {
    std::ranges::replace(masked, kNameApostrophe, '\'');
    std::ranges::replace(masked, kNameQuote, '"');
  }
  return masked;
}

std::string unmask_set_brackets(std::string_view text) {
  return replace_all(replace_all(text, kOpenMask, "<<"), kCloseMask, ">>");
}

std::size_t find_outside_literals(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return kNotFound;
  SpanScanner scanner(text);
  // from should not lie inside a quoted literal, or the walk would take the closing quote for an
  // opening one.
  for (std::size_t at = from; at < text.size(); at = scanner.skip_literal(at)) {
    if (stands_at(text, at, needle)) return at;
  }
  return kNotFound;
}

std::size_t find_top_level(std::string_view text, std::string_view needle, std::size_t from) {
  SpanScanner scanner(text);
  return next_top_level(text, scanner, needle, from);
}

// One scanner serves all the searches, so a bracket found unmatched for one item is not walked
// again for the next.
std::vector<std::string_view> split_top_level(std::string_view text, std::string_view separator) {
  SpanScanner scanner(text);
  std::vector<std::string_view> items;
  for (std::size_t start = 0;;) {
    const std::size_t end = next_top_level(text, scanner, separator, start);
    items.push_back(text.substr(start, end - start));
    if (end == kNotFound) return items;
    start = end + separator.size();
  }
}

std::optional<std::string_view> strbeforecommas(std::string_view& text, std::string_view separator) {
  const std::size_t end = find_top_level(text, separator);
  if (end == kNotFound) return std::nullopt;
  const std::string_view item = text.substr(0, end);
  text.remove_prefix(end + separator.size());
  return item;
}

}  // namespace quarn
