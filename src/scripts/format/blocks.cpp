/*
 * Turns statements into the text blocks of a script and reads such blocks back. There are two
 * forms: a keyed statement with one "key=value" line for each key, and a one-line statement with
 * its argument in parentheses. Both writers frame their lines with framed. For keyed statements
 * the same list of keys serves both ways, through get when writing and set when reading, so values
 * go straight between the text and the statement's fields.
 */
#include "scripts/format/blocks.h"

#include <algorithm>

#include "core/text/scanning.h"
#include "platform/language/expression.h"
#include "platform/language/interpreter.h"
#include "platform/language/tokens.h"
#include "platform/text/gbk.h"
#include "scripts/format/keys.h"

namespace quarn {
namespace {

// Pairs are replaced before single CRs, so a CR LF yields one line_break and not two.
std::string on_one_line(std::string_view text, std::string_view line_break) {
  return replace_all(replace_all(with_crlf(text), kCrLf, line_break), "\r", line_break);
}

std::string framed(std::string_view remark, const std::string& lines) {
  return kCrLf + "*" + on_one_line(remark, " ") + kCrLf + lines + kCrLf + "*";
}

// The delimiter is chosen by the expanded text, since a definition may bring in quotes or
// brackets, but the unexpanded text is written so that its names survive. A text a[1] becomes
// 'a[1]', and a['x'] becomes "a['x']". When brackets and both quotes occur, the expanded text is
// written as a literal instead.
std::string delimited_text(Host& host, const ScriptDefinitions& macrodim, std::string_view value) {
  const std::string text = on_one_line(value, " ");
  const std::string expanded = macroreplace(host, macrodim, text);
  if (find_any(expanded, "[]") == kNotFound) return '[' + text + ']';
  if (!contains(expanded, "'")) return '\'' + text + '\'';
  if (!contains(expanded, "\"")) return '"' + text + '"';
  return to_literal(expanded);
}

// The two ends need not match each other; the length test keeps a single quote from serving as
// both.
bool is_delimited(std::string_view written) {
  return written.size() >= 2 && find_any(written, "\"'[") == 0 && find_last_any(written, "\"']") == written.size() - 1;
}

std::optional<Value> value_of(Interpreter& interpreter, std::string_view written) {
  const Token first = next_token(written, 0);
  // A value that is one text token is taken as it stands, with nothing evaluated.
  if (first.kind == TokenKind::Text && first.text == written) return first.content();
  const SideEffectBan ban(interpreter);
  const std::optional<Value> value = interpreter.try_evaluate(written);
  // Text that cannot be evaluated may still be meant literally: for 'it's' the first token ends
  // early, and if evaluation fails the outer quotes are cut off, leaving it's.
  if (!value && is_delimited(written)) return written.substr(1, written.size() - 2);
  return value;
}

void read_key_line(Interpreter& interpreter, const std::vector<StatementKey>& keys, std::string_view line) {
  // Only the first "=" divides the line, so a=[b=1] gives the key a and the value [b=1].
  const std::size_t equals = find_any(line, "=");
  const auto key = std::ranges::find(keys, trim(line.substr(0, equals)), &StatementKey::name);
  if (equals == kNotFound || key == keys.end()) return;
  const std::optional<Value> value = value_of(interpreter, trim(line.substr(equals + 1)));
  try {
    if (value) key->set(*value);
  } catch (const Error&) {
    // The dialog shows the key empty, for the user to fill in.
  }
}

}  // namespace

std::string block_text(Host& host, const ScriptDefinitions& macrodim, const StatementBlock& block) {
  KeyedStatement statement = block.statement;
  const StatementKind kind = kind_of(statement);
  const auto written = [&](const StatementKey& key) {
    const Value value = key.get();
    // A choice holds a number but is written by name, so it must be tested before the general case
    // of numbers.
    if (key.choice) return named_choices(*key.choice).name_of(static_cast<int>(value.number().to_int()));
    if (value.is_number()) return value.display_text();
    // Here line breaks are removed outright rather than turned into blanks, and definitions are
    // not expanded.
    if (kind == StatementKind::FileOperation) return to_literal(on_one_line(value.text(), ""));
    return delimited_text(host, macrodim, value.text());
  };
  std::string lines;
  for (const StatementKey& key : keys_of(statement)) lines += key.name + "=" + written(key) + kCrLf;
  return framed(block.remark, lines + statement_form(kind).name);
}

std::optional<StatementBlock> read_block(Interpreter& interpreter, std::string_view block) {
  const std::optional<StatementKind> kind = kind_of_block(block);
  const std::optional<KeyedStatement> blank = kind ? blank_statement(*kind) : std::nullopt;
  if (!blank) return std::nullopt;
  程序初始化(interpreter);
  StatementBlock result{.statement = *blank};
  // The keys write into result.statement, so they are taken from it and not from the blank it was
  // copied from.
  const std::vector<StatementKey> keys = keys_of(result.statement);
  for (const std::string_view line : split_lines(block)) {
    if (line.starts_with('*')) {
      result.remark = line.substr(1);
    } else {
      read_key_line(interpreter, keys, line);
    }
  }
  return result;
}

std::string block_text(const OneLineBlock& block) {
  return framed(block.remark, statement_form(block.kind).name + "(" + on_one_line(block.argument, " ") + ")");
}

std::optional<OneLineBlock> read_one_line_block(std::string_view block) {
  const std::optional<StatementKind> kind = kind_of_block(block);
  if (!kind || !statement_form(*kind).one_line()) return std::nullopt;
  const std::string head = statement_form(*kind).name + "(";
  // The remark may mention the statement too.
  const std::size_t remark_end = block.starts_with('*') ? find_any(block, kCrLf) : 0;
  // The first line counts as a remark only if the statement follows behind it; the search then
  // starts there, past any mention in the remark.
  const bool has_remark = remark_end != 0 && remark_end != kNotFound && contains(block.substr(remark_end), head);
  // The head ends in "(", so the last of its characters is the opening parenthesis: a head of 5
  // characters found at 10 gives 14.
  const std::size_t open = find_text(block, head, has_remark ? remark_end : 0) + head.size() - 1;
  std::size_t close = block.size() - 1;
  // An enumeration may have a conditional behind it, so its own matching parenthesis ends the
  // argument, capped at the block's last character. For the other kinds that last character is
  // taken as the closing parenthesis, whatever stands between.
  if (kind == StatementKind::Enumeration) close = std::min(close, strfindnext(block, open, "(", ")"));
  return OneLineBlock{*kind, std::string(has_remark ? block.substr(1, remark_end - 1) : ""),
                      std::string(block.substr(open + 1, close - open - 1))};
}

}  // namespace quarn
