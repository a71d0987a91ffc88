#include "scripts/translator/script_reader.h"

#include <algorithm>
#include <utility>

#include "core/text/scanning.h"
#include "definitions/script_definitions.h"
#include "engine/failure.h"
#include "platform/language/tokens.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Kind = ScriptLine::Kind;

// Every line, the first too, then follows a CR.
std::string with_bare_line_ends(std::string_view script) {
  std::string text = "\r" + std::string(script);
  std::erase(text, '\n');
  std::erase(text, SlottedText::kSlot);
  return text;
}

// Keeps the count of lines: the line on which a block ends is joined to the one before it, and empty lines follow.
std::string without_comment_blocks(std::string_view text) {
  const std::string opening = "\r*注释开始"_gbk;
  const std::string closing = "\r*注释结束"_gbk;
  std::string kept;
  for (;;) {
    const std::size_t start = find_text(text, opening);
    kept += text.substr(0, start);
    const std::size_t end = start == kNotFound ? kNotFound : find_text(text, closing, start);
    if (end == kNotFound) return kept;
    const auto lines = std::ranges::count(text.substr(start, end + closing.size() - start), '\r');
    text.remove_prefix(end + closing.size());
    const std::size_t rest_of_line = std::min(text.find('\r'), text.size());
    kept += text.substr(0, rest_of_line);
    kept.append(lines, '\r');
    text.remove_prefix(rest_of_line);
  }
}

bool ends_script(std::string_view line) {
  return begins_with(line, "程序结束"_gbk) || (line.starts_with("return") && next_token(line, 0).is("return"));
}

std::string up_to_script_end(std::string_view text) {
  std::string kept;
  for (const std::string_view line : split(text, "\r")) {
    if (ends_script(line)) break;
    kept.append(line) += '\r';
  }
  return kept;
}

// Takes the head of a loop, which may span lines, off text and gives its items.
std::string take_loop_items(Engine& engine, std::string_view& text) {
  const std::size_t open = find_any(text, "(");
  const std::size_t close = strfindnext(text, open, "(", ")");
  if (close == kNotFound)
    fail(engine, "枚举开始的括号不配对，请返回并重新编缉:\n"_gbk + std::string(text.substr(0, find_any(text, "\r"))));
  std::string items;
  char previous = '(';
  for (const char byte : text.substr(open + 1, close - open - 1)) {
    if (byte != '\r' || previous != '\r') items += byte == '\r' ? ',' : byte;
    previous = byte;
  }
  text.remove_prefix(close + 1);
  return items;
}

void add_line(ScriptLines& lines, std::string_view line, std::size_t number) {
  if (begins_with(line, "枚举结束"_gbk)) {
    lines.push_back({Kind::LoopEnd, {}, {}, number});
  } else if (begins_with(line, "终止运行记录"_gbk)) {
    lines.push_back({Kind::Statement, {"终止运行记录()"_gbk}, {}, number});
  } else if (line.starts_with('*')) {
    const std::string_view remark = line.substr(0, find_text(line, "&&")).substr(1);
    if (!remark.empty()) lines.push_back({Kind::Remark, {std::string(remark)}, {}, number});
  } else if (!is_blank(line)) {
    lines.push_back({Kind::Statement, {std::string(line)}, {}, number});
  }
}

// Every line of text ends in a CR. Each is numbered by its place in text, from 0.
ScriptLines classified_lines(Engine& engine, std::string_view text) {
  ScriptLines lines;
  for (std::size_t number = 0; !text.empty(); ++number) {
    const std::size_t first = number;
    if (text.starts_with("枚举开始("_gbk)) {
      const std::string_view head = text;
      lines.push_back({Kind::LoopStart, {take_loop_items(engine, text)}, {}, first});
      number += std::ranges::count(head.substr(0, head.size() - text.size()), '\r');
    }
    const std::string_view line = text.substr(0, text.find('\r'));
    add_line(lines, line, first);
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return lines;
}

void close_open_blocks(ScriptLines& lines) {
  bool may_end_loop = std::ranges::count(lines, Kind::LoopEnd, &ScriptLine::kind) == 0;
  ScriptLines closers;
  for (const ScriptLine& line : lines) {
    const Token word = line.kind == Kind::Statement ? next_token(line.content.text, 0) : Token();
    const bool in_conditional = !closers.empty() && closers.back().kind == Kind::Statement;
    if (word.is("if")) closers.push_back({Kind::Statement, {"endif"}});
    if ((word.is("endif") || word.is("endi")) && in_conditional) closers.pop_back();
    if (line.kind == Kind::LoopStart && std::exchange(may_end_loop, false)) closers.push_back({Kind::LoopEnd});
  }
  lines.insert(lines.end(), closers.rbegin(), closers.rend());
}

}  // namespace

ScriptLines read_script_lines(Engine& engine, std::string_view script) {
  const std::string text = up_to_script_end(without_comment_blocks(with_bare_line_ends(script)));
  const AnalyzedScript analyzed = or_fail(macroanalyze(engine.host(), text, ScriptUses::Expand));
  ScriptLines lines = classified_lines(engine, analyzed.text);
  for (ScriptLine& line : lines) {
    line.number = line.number < analyzed.line_numbers.size() ? analyzed.line_numbers[line.number] : 0;
  }
  close_open_blocks(lines);
  return lines;
}

}  // namespace quarn
