/*
 * Applies lines of replacement rules to a text or a table column and records in each line how
 * often it has replaced something. Both change_filename_dragdrop methods hand apply a function
 * that does the replacing for one rule; apply parses the lines, runs them in order and rewrites
 * those that had an effect. count_ and too_long_ keep growing over all calls on the object.
 * extractfilename is independent of the class.
 */
#include "core/text/replacement_lines.h"

#include <optional>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string& done_prefix() { return "已替换完成"_gbk; }

// Beyond any text that settings, a window or a memo hold. Lines whose new texts hold their old ones would otherwise
// make a text grow without end.
constexpr std::size_t kLongestReplacedText = std::size_t{1} << 20;

// The new size is worked out before anything is built: 10 bytes with 2 finds of 3 bytes, replaced
// by 5 each, give 10 - 6 + 10 = 14.
bool stays_within_limit(std::string_view text, std::string_view old_text, std::string_view new_text) {
  const std::size_t found = count_occurrences(text, old_text);
  return text.size() - found * old_text.size() + found * new_text.size() <= kLongestReplacedText;
}

// The views point into the parsed line and hold only until that line is changed.
struct ReplacementLine {
  std::string_view rule;  // the line from its first "{"
  std::string_view old_text;
  std::string_view new_text;
  Decimal earlier_count;
};

std::optional<ReplacementLine> parse_line(std::string_view line) {
  constexpr std::string_view kArrow = "}=>{";
  const std::size_t open = find_text(line, "{");
  const std::size_t arrow = open == kNotFound ? kNotFound : find_text(line, kArrow, open);
  const std::size_t close = find_last_text(line, "}");
  // Without a closing brace the last "}" is the one in the arrow itself, which the second test
  // turns away. In {a}=>{b} the arrow is at 2 and the close at 7, so the new text is the one byte
  // from 6.
  if (arrow == kNotFound || close < arrow + kArrow.size()) return std::nullopt;

  const std::size_t new_start = arrow + kArrow.size();
  const bool counted = line.starts_with(done_prefix());
  return ReplacementLine{.rule = line.substr(open),
                         .old_text = line.substr(open + 1, arrow - open - 1),
                         .new_text = line.substr(new_start, close - new_start),
                         .earlier_count = counted ? Decimal::parse_prefix(line.substr(done_prefix().size())) : 0};
}

// Blanks at the end do not count towards the width, and a memo has no width to keep to.
bool fits(const Field& field, std::string_view text) {
  return field.is_memo() || std::cmp_less_equal(trim_right(text).size(), field.width);
}

}  // namespace

ReplacementLines::ReplacementLines(std::string_view text) {
  for (const std::string_view line : split_lines(text)) lines_.emplace_back(line);
}

// target changes with each line, so {a}=>{b} followed by {b}=>{c} turns a into c. A refused line
// adds one to too_long_, however many occurrences it had.
std::size_t ReplacementLines::change_filename_dragdrop(std::string& target) {
  return apply([&](std::string_view old_text, std::string_view new_text) {
    const std::size_t found = count_occurrences(target, old_text);
    if (found == 0) return found;
    if (!stays_within_limit(target, old_text, new_text)) {
      ++too_long_;
      return std::size_t{0};
    }
    target = replace_all(target, old_text, new_text);
    return found;
  });
}

// Each line goes through all rows before the next one starts, so a record changed by two lines
// counts twice. Only cells that hold the old text can add to too_long_.
std::size_t ReplacementLines::change_filename_dragdrop(Table& table, std::size_t column, const Rows& rows) {
  return apply([&](std::string_view old_text, std::string_view new_text) {
    std::size_t changed = 0;
    for (const Row row : rows) {
      const std::string_view cell = table.column(column).cell(row);
      if (!contains(cell, old_text)) continue;
      if (!stays_within_limit(cell, old_text, new_text)) {
        ++too_long_;
        continue;
      }
      const std::string replaced = replace_all(cell, old_text, new_text);
      if (!fits(table.field(column), replaced)) {
        ++too_long_;
        continue;
      }
      table.set(row, column, replaced);
      ++changed;
    }
    return changed;
  });
}

std::string ReplacementLines::text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + kCrLf;
  return text;
}

std::size_t ReplacementLines::apply(const Replacer& replace) {
  const std::size_t count_before = count_;
  for (std::string& line : lines_) {
    const std::optional<ReplacementLine> parsed = parse_line(line);
    const std::size_t made = parsed ? replace(parsed->old_text, parsed->new_text) : 0;
    if (made == 0) continue;
    count_ += made;
    const Decimal total = parsed->earlier_count + static_cast<std::int64_t>(made);
    // The right side is complete before line is assigned, which matters because rule still points
    // into line. Whatever stood before the first "{" gives way to the new count: a line that said
    // 3 and replaces 2 more now says 5.
    line = done_prefix() + total.text(0) + "次"_gbk + std::string(parsed->rule);
  }
  return count_ - count_before;
}

std::string extractfilename(std::string_view text, std::string_view open, std::string_view close,
                            const std::function<bool(std::string_view name)>& exists) {
  // Of a run such as "<<<", the last two characters are the marker.
  std::vector<std::size_t> markers;
  // Markers are gathered going forwards, one character at a time, so that overlapping ones are
  // found as well.
  for (std::size_t at = find_text(text, open); at != kNotFound; at = find_text(text, open, at + char_size(text, at))) {
    markers.push_back(at);
  }
  std::string names;
  for (; !markers.empty(); markers.pop_back()) {
    // In "<<<" the markers are at 0 and 1. Handling the one at 1 cuts the text to a single byte,
    // so the one at 0 no longer fits and is passed over.
    if (markers.back() + open.size() > text.size()) continue;
    const std::string_view rest = text.substr(markers.back() + open.size());
    const std::size_t end = find_text(rest, close);
    if (end != kNotFound && end > 0 && exists(rest.substr(0, end))) names.append(rest, 0, end).append(kCrLf);
    // Cutting the text here keeps an earlier marker from reading past a later one: "<<a>><<b>>"
    // gives b and then a, if both exist.
    text = text.substr(0, markers.back());
  }
  return names;
}

}  // namespace quarn
