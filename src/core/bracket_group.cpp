#include "core/bracket_group.h"

#include "core/text/scanning.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// In "a>>>" the last ">" is a comparison that has been begun, not half a bracket.
bool ends_with_set_bracket(std::string_view line) {
  const std::size_t run = line.size() - (line.find_last_not_of('>') + 1);
  return run > 0 && run % 2 == 0;
}

}  // namespace

std::string BracketGroup::hint() const {
  if (kind == Kind::Parentheses) return {};
  return "提示：本记录集的前面可定义表达式内的“指代记录集”，格式为本记录集“<<......>>”的前面加入“<<任意说明字符>>=”，定义后本表达式内出现的“<<任意说明字符>>”皆指代为本记录集，注意说明中不要包含“记录集.”字样"_gbk;
}

std::optional<BracketGroup> group_closed_at_end(std::string_view text) {
  const std::size_t line_end = find_last_any(text, kCrLf);
  const std::size_t line_start = line_end == kNotFound ? 0 : line_end + 1;
  const std::string_view line = text.substr(line_start);

  const bool parentheses = line.ends_with(')');
  if (!parentheses && !ends_with_set_bracket(line)) return std::nullopt;
  const std::size_t start =
      strfindnext(line, line.size() - 1, parentheses ? "(" : "<<", parentheses ? ")" : ">>", ScanDirection::Backward);
  if (start == kNotFound) return std::nullopt;
  return BracketGroup{parentheses ? BracketGroup::Kind::Parentheses : BracketGroup::Kind::RecordSet,
                      line_start + start};
}

}  // namespace quarn
