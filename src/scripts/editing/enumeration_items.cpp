/*
 * Normalises the items typed in the dialog into the argument of an enumeration. Line breaks become
 * commas, missing parentheses are supplied, and only then are groups compared, since splitting at
 * the top level relies on balanced parentheses. A leading backslash is kept apart as a flag from
 * parsing until the argument is complete.
 */
#include "scripts/editing/enumeration_items.h"

#include "core/host.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/editing/script_texts.h"

namespace quarn {
namespace {

constexpr unsigned char kLowestKeptByte = 31;

// A line break adds no comma behind an existing one, so the two bytes of a CRLF, blank lines and a
// comma typed at a line's end yield a single comma.
std::string on_one_line(std::string_view typed) {
  std::string line;
  for (const char byte : trim_right(typed)) {
    if (byte == '\r' || byte == '\n') {
      if (!line.ends_with(',')) line += ',';
    } else if (static_cast<unsigned char>(byte) >= kLowestKeptByte) {
      line += byte;
    }
  }
  if (line.ends_with(',')) line.pop_back();
  return line;
}

// Goes by the counts alone: 1,2) becomes (1,2) and (1,2 becomes (1,2). The counts come from the
// transtringto0 text, but the additions go to the items themselves.
std::string balanced(const std::string& items) {
  const std::string bare = transtringto0(items);
  const std::size_t opened = count_occurrences(bare, "(");
  const std::size_t closed = count_occurrences(bare, ")");
  if (closed > opened) return std::string(closed - opened, '(') + items;
  return items + std::string(opened - closed, ')');
}

bool is_parenthesised(std::string_view text) { return text.starts_with('(') && text.ends_with(')'); }

// Expects a group with both its parentheses; (1,2,3) gives 3.
std::size_t size_of(std::string_view group) { return split_top_level(group.substr(1, group.size() - 2)).size(); }

std::optional<std::string> with_equal_groups(Host& host, std::string_view items) {
  std::vector<std::string> groups;
  std::size_t first_size = 0;
  for (const std::string_view written : split_top_level(items)) {
    const std::string group(trim(written));
    // Such as (1+2)*3,(4): expressions, not groups.
    if (!is_parenthesised(group)) return std::string(items);
    const std::size_t size = size_of(group);
    if (groups.empty()) first_size = size;
    // The first group sets the size. A larger one is refused, while a smaller one is filled up
    // with empty items: (1,2,3),(4) becomes (1,2,3),(4,,).
    if (size > first_size) {
      host.message("第"_gbk + std::to_string(groups.size() + 1) + "组枚举子集合:"_gbk + "\n" + group + "\n" +
                   "中的枚举子与第一组枚举子不能一一对应,请修正"_gbk);
      return std::nullopt;
    }
    groups.push_back(group.substr(0, group.size() - 1) + std::string(first_size - size, ',') + ")");
  }
  return join(groups, ",");
}

}  // namespace

EnumerationItems EnumerationItems::parse(std::string_view argument) {
  const bool first_is_marker = argument.starts_with('\\');
  return {std::string(argument.substr(first_is_marker ? 1 : 0)), first_is_marker};
}

std::optional<std::string> enumeration_argument(Host& host, const EnumerationItems& items) {
  const std::string line = on_one_line(items.typed);
  // Nothing typed gives an empty argument, without the backslash even if the flag is set.
  if (line.empty()) return line;
  std::optional<std::string> argument = with_equal_groups(host, balanced(line));
  // Put back last, since in front of the first group it would hide the opening parenthesis from
  // the group check.
  if (argument && items.first_is_marker) argument->insert(0, "\\");
  return argument;
}

std::string enumeration_conditional() {
  const std::string lines[] = {"if(此处请录入含枚举子的逻辑表达式)"_gbk, "*此处请以执行语句1代替"_gbk, "else",
                               "*此处请以执行语句2代替"_gbk, "endif"};
  return on_own_line(join(lines, kCrLf));
}

}  // namespace quarn
