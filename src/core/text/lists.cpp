/*
 * Splits lists held in one text, then filters, reorders or rewrites the items and joins them
 * again. zdmenus cuts at every comma, whereas strtodim, strtodim2 and decendseperatetext cut at
 * the top level only, through top_level_items, which copies the items so that they outlive the
 * text. The functions that work on lines first settle how line ends are written, since CR, LF and
 * CR LF may all occur.
 */
#include "core/text/lists.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/text/character_codes.h"
#include "core/text/scanning.h"
#include "platform/text/collation.h"

namespace quarn {
namespace {

constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kBlanks = " \t";

std::vector<std::string> top_level_items(std::string_view text, std::string_view separator) {
  const std::vector<std::string_view> items = split_top_level(text, separator);
  return {items.begin(), items.end()};
}

// CR LF goes first; otherwise its two halves would become two line ends.
std::string with_cr(std::string_view text) { return replace_all(replace_all(text, kCrLf, "\r"), "\n", "\r"); }

void sort_by_strokes(std::vector<std::string>& items) {
  std::vector<std::pair<std::string, std::string>> keyed;
  for (std::string& item : items) {
    // The key must be taken before the item is moved away. It is computed once per item, and the
    // stable sort keeps items with equal keys in their order.
    std::string key = character_codes(item, CharacterCode::StrokeKey);
    keyed.emplace_back(std::move(key), std::move(item));
  }
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

// What becomes of a run that reaches the end of the text: nothing, or `to` like any other run.
enum class FinalRun { Dropped, Replaced };

// The characters of a run are below 0x40, so none of them is the second byte of another character.
std::string replace_runs(std::string_view text, std::string_view characters, std::string_view to, FinalRun final_run) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t run = text.find_first_of(characters, at);
    result += text.substr(at, run - at);
    if (run == kNotFound) break;
    // A run that reaches the end gives kNotFound, which also ends the loop. With "," as `to`,
    // "a\r\n\r\nb\r" becomes "a,b" when the final run is dropped and "a,b," when it is replaced.
    at = text.find_first_not_of(characters, run);
    if (at != kNotFound || final_run == FinalRun::Replaced) result += to;
  }
  return result;
}

}  // namespace

std::string zdmenus(std::string_view list, std::string_view removed, Cancelling cancelling) {
  std::unordered_map<std::string_view, std::size_t> to_remove;
  // The counts say how many equal items may still go. Removing "a" from "a,b,a" one for one leaves
  // "b,a", because the first a uses up the count; with EveryEqualItem the count stays and "b" is
  // left.
  for (const std::string_view item : split(trim_right(removed), ",")) ++to_remove[item];

  std::vector<std::string> kept;
  for (const std::string_view item : split(trim_right(list), ",")) {
    const auto removal = to_remove.find(item);
    if (removal == to_remove.end() || removal->second == 0) {
      if (!item.empty()) kept.emplace_back(item);
    } else if (cancelling == Cancelling::OneForOne) {
      --removal->second;
    }
  }
  return join(kept, ",");
}

std::vector<std::string> strtodim(std::string_view text) {
  return is_blank(text) ? std::vector<std::string>() : top_level_items(text, ",");
}

std::string dimtostr(std::span<const std::string> items) {
  std::vector<std::string> trimmed;
  for (const std::string& item : items) trimmed.emplace_back(trim_right(item));
  return join(trimmed, ",");
}

std::vector<std::vector<std::string>> strtodim2(std::string_view text, ItemBlanks blanks) {
  std::vector<std::vector<std::string>> groups;
  for (const std::string& written : strtodim(text)) {
    const std::string_view group = trim(written);
    // The first and last characters are taken off whatever they are; a group too short to hold
    // both counts as empty.
    std::vector<std::string> items = top_level_items(group.size() < 2 ? "" : group.substr(1, group.size() - 2), ",");
    // Missing items become empty and surplus ones are cut off: (a,b),(c) gives a second group of c
    // and an empty item.
    if (!groups.empty()) items.resize(groups.front().size());
    if (blanks == ItemBlanks::Trim) {
      for (std::string& item : items) item = std::string(trim(item));
    }
    groups.push_back(std::move(items));
  }
  return groups;
}

std::string tranfieldslist1exp(std::string_view list) {
  const std::vector<std::string> items = strtodim(list);
  if (items.size() < 2) return std::string(list);
  std::vector<std::string> displayed;
  for (const std::string& item : items) {
    // For "a,b" the result is e_s(a)+"_"+e_s(b). A blank item is left out, as it would give a call
    // without an argument.
    if (!is_blank(item)) displayed.push_back("e_s(" + item + ")");
  }
  return join(displayed, "+\"_\"+");
}

std::string decendseperatetext(std::string_view text, std::string_view separator, ItemOrder order) {
  // Text and separator are both brought to CR, or a CR LF separator would miss lines that end in
  // LF alone. Blank items at the end go before the sorting, which could move them to the front;
  // the final join uses the separator as it was given.
  std::vector<std::string> items = top_level_items(with_cr(text), with_cr(separator));
  while (is_blank(separator) && !items.empty() && is_blank(items.back())) items.pop_back();
  switch (order) {
    case ItemOrder::Reversed:
      std::ranges::reverse(items);
      break;
    case ItemOrder::Pinyin:
      std::ranges::stable_sort(items,
                               [](const auto& a, const auto& b) { return compare_text(a, b, Collation::Pinyin) < 0; });
      break;
    case ItemOrder::Strokes:
      sort_by_strokes(items);
      break;
  }
  return join(items, separator);
}

std::string seperatetextwith(std::string_view text, std::string_view to, std::string_view from) {
  text = trim(text);
  while (!from.empty() && text.starts_with(from)) text.remove_prefix(from.size());
  // The line-end cases must stand before the test for a single character, which would otherwise
  // take CR and LF as plain top-level separators.
  if (from == "\n") return replace_runs(text, kLineEnds, to, FinalRun::Replaced);
  if (from == "\r" || from == kCrLf) return replace_runs(text, kLineEnds, to, FinalRun::Dropped);
  if (from == kBlanks) return replace_runs(text, kBlanks, to, FinalRun::Dropped);
  if (from.size() == 1) return join(top_level_items(text, from), to);
  return replace_all(text, from, to);
}

std::string lines_to_appended_sets(std::string_view text) {
  // For CR LF this first gives two CRs and then one, so "a\r\nb" ends up as <<a>>+<<b>>.
  std::string lines = replace_all(replace_all(trim(text), "\n", "\r"), "\r\r", "\r");
  // If there are only CRs, the search finds nothing and erase empties the text, so the result is
  // <<>>.
  lines.erase(0, lines.find_first_not_of('\r'));
  if (lines.ends_with('\r')) lines.pop_back();
  // An empty line gives <<>>, which is one blank record.
  return "<<" + replace_all(lines, "\r", ">>+<<") + ">>";
}

std::string tidy_lines(std::string_view text) {
  text = trim(text);
  std::vector<std::string> lines;
  for (const std::string_view line : split_lines(text)) {
    if (!trim_left(line).empty()) lines.emplace_back(trim_left(line));
  }
  // The extra empty item makes join end the text with CR LF, so a line end at the close of the
  // text survives.
  if (text.ends_with('\r') || text.ends_with('\n')) lines.emplace_back();
  return join(lines, kCrLf);
}

}  // namespace quarn
