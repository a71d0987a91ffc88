#include "scripts/editing/block_location.h"

#include <algorithm>

#include "core/text/scanning.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// No byte of it can be the second half of a character, so plain searches find it.
constexpr std::string_view kBorder = "\r\n*";

// Between a line end and a "*".
bool inside_border(std::string_view script, std::size_t at) {
  return at >= kCrLf.size() && stands_at(script, at - kCrLf.size(), kBorder);
}

std::size_t candidate_start(std::string_view script, std::size_t position) {
  const std::size_t border = script.substr(0, position).rfind(kBorder);
  return border == kNotFound ? 0 : border + kCrLf.size();
}

std::size_t candidate_end(std::string_view script, std::size_t position) {
  if (inside_border(script, position)) return position - kCrLf.size();
  const std::size_t border = script.find(kBorder, position);
  return border == kNotFound ? position : border;
}

// The place that decides about a key: the caret, unless only the selection's end or the next line is in a block.
std::size_t tested_position(std::string_view script, std::size_t caret, std::size_t selected, EditingKey key) {
  if (analyze(script, caret)) return caret;
  const std::size_t end = caret + selected;
  const bool at_border = inside_border(script, caret) || stands_at(script, caret, kBorder);
  if (key != EditingKey::Delete || !at_border || analyze(script, end)) return end;
  // Behind the "*" that follows.
  return script.find('*', caret) + 1;
}

}  // namespace

std::optional<LocatedBlock> analyze(std::string_view script, std::size_t position, std::size_t selected) {
  script = trim_right(script);
  const std::size_t start = candidate_start(script, position);
  const std::size_t end = candidate_end(script, std::min(position + selected, script.size()));
  if (end <= start) return std::nullopt;
  const std::optional<StatementKind> kind = kind_of_block(script.substr(start, end - start));
  if (!kind) return std::nullopt;
  return LocatedBlock{*kind, start, end};
}

std::string_view script_up_to(std::string_view script, std::size_t position, std::size_t selected) {
  const std::optional<LocatedBlock> block = analyze(script, position, selected);
  return script.substr(0, block ? block->end : position);
}

ScriptEdit addedittext(std::string_view script, std::size_t position, std::string_view text, AtBlock at_block) {
  const std::optional<LocatedBlock> block = analyze(script, position);
  if (!block) return {position, 0, std::string(text)};
  // The "*" that follows may begin the next block, so this one is closed by a new one.
  if (at_block == AtBlock::InsertAfter) return {block->end, 0, std::string(kBorder).append(text)};

  const std::size_t start = block->start == 0 ? 0 : block->start - kCrLf.size();
  const std::size_t end = block->end + (stands_at(script, block->end, kBorder) ? kBorder.size() : 0);
  return {start, end - start, std::string(text)};
}

bool key_is_admitted(std::string_view script, std::size_t caret, std::size_t selected, EditingKey key) {
  const std::size_t at = tested_position(script, caret, selected, key);
  const bool in_block = analyze(script, at).has_value();
  if (key == EditingKey::Enter) return at == 0 || !in_block;
  if (key == EditingKey::Delete) return !in_block;

  const bool before_star = at == 0 ? script.starts_with('*') : inside_border(script, at);
  const bool erases_star = key == EditingKey::Backspace && script.substr(0, at).ends_with(kBorder);
  return !in_block && !before_star && !erases_star;
}

}  // namespace quarn
