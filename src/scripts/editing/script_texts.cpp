/*
 * Makes small pieces of script text and reads others back, with no state between calls. The
 * readers work line by line or by splitting at a marker, and return copies where the result is a
 * list or a changed text. value_behind_key is the exception: it returns a view into the line it
 * was given.
 */
#include "scripts/editing/script_texts.h"

#include <algorithm>

#include "core/text/replacement_lines.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string time_stamp_opening() { return "[日期时间:"_gbk; }

}  // namespace

std::string on_own_line(std::string_view text) { return kCrLf + std::string(text) + kCrLf; }

std::string with_whole_line_ends(std::string_view text) {
  // CR LF is first reduced to CR, so that the second step does not double it; an LF standing alone
  // is left as it is.
  return replace_all(replace_all(text, kCrLf, "\r"), "\r", kCrLf);
}

std::string time_stamp(DateTime time) { return time_stamp_opening() + time.text() + "]"; }

std::string cleartimetip(std::string_view text) {
  const std::string opening = time_stamp_opening();
  const std::vector<std::string_view> pieces = split(text, opening);
  std::string cleared(pieces.front());
  // Each further piece stood behind an opening that split has taken away: "a[日期时间:t]b" gives "a"
  // and "t]b".
  for (const std::string_view piece : std::span(pieces).subspan(1)) {
    const std::size_t close = find_text(piece, "]");
    if (close != kNotFound && !DateTime::parse(piece.substr(0, close)).empty()) {
      cleared += piece.substr(close + 1);
    } else {
      // There is no bracket, or no date and time in front of it, so the opening is put back and
      // the text stays as it was.
      cleared.append(opening).append(piece);
    }
  }
  return cleared;
}

std::optional<std::string> enumeration_end(std::string_view text) {
  const std::string start = "枚举开始("_gbk;
  std::vector<std::string_view> open_loops;
  for (const std::string_view line : split_lines(text)) {
    // Open loops form a stack, so an end closes the latest start; an end without a start is
    // ignored.
    if (line.starts_with(start)) open_loops.push_back(line.substr(start.size()));
    if (line.starts_with("枚举结束"_gbk) && !open_loops.empty()) open_loops.pop_back();
  }
  if (open_loops.empty()) return std::nullopt;

  const std::string_view items = open_loops.back();
  const std::size_t comma = find_text(items, ",");
  // The first item is repeated behind the end: "枚举开始(a,b)" is closed by "枚举结束*a".
  return on_own_line("枚举结束*"_gbk + std::string(items.substr(0, comma)) + (comma == kNotFound ? kCrLf : ""));
}

std::string if_skeleton(IfCondition condition) {
  const std::string lines[] = {
      "**", condition == IfCondition::RecordSet ? "if({{   }})" : "if(  )", "", "else", "", "endif **", "*"};
  return on_own_line(join(lines, kCrLf));
}

std::string_view value_behind_key(std::string_view line, std::string_view key) {
  // The key must occur in the line; both callers here make sure of that before they call.
  const std::string_view value = trim(line.substr(find_text(line, key) + key.size()));
  // One character goes from each side, whichever it is: "[a.dbf]" gives "a.dbf". A value shorter
  // than two characters counts as empty.
  return value.size() < 2 ? std::string_view() : value.substr(1, value.size() - 2);
}

std::vector<std::string> checkcombodbflist(std::string_view script) {
  const std::string keys[] = {"数据表名称="_gbk, "扣补目的表="_gbk};
  const std::string end_of_script = "程序结束"_gbk;
  std::vector<std::string> tables;
  for (const std::string_view line : split_lines(script)) {
    if (line.starts_with(end_of_script)) break;
    for (const std::string& key : keys) {
      if (!line.starts_with(key)) continue;
      const std::string_view name = trim(value_behind_key(line, key));
      // Names that differ only in case are one table, listed in the spelling met first.
      const auto is_same = [name](const std::string& listed) { return equal_ignoring_case(listed, name); };
      if (!name.empty() && std::ranges::none_of(tables, is_same)) tables.emplace_back(name);
    }
  }
  return tables;
}

// Blanks behind a semicolon go along with it, one character a round: "a; " becomes "a;" and then
// "a". Without a semicolon, blanks at the end stay.
std::string removelastsemicolon(std::string_view remark) {
  while (trim_right(remark).ends_with(';')) remark.remove_suffix(1);
  return std::string(remark);
}

std::vector<std::string> innermost_sets(std::string_view text) {
  // Every name is accepted here. They come one a line with the last one first, hence the reversal
  // below, and are copied because the views end with this string.
  const std::string last_first = extractfilename(text, "<<", ">>", [](std::string_view) { return true; });
  const std::vector<std::string_view> names = split_lines(last_first);
  return {names.rbegin(), names.rend()};
}

}  // namespace quarn
