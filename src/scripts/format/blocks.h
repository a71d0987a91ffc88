// Statement blocks as text. What the writers give is what the editor inserts: a line end, the block, and a line end
// with the "*" that closes it. What the readers take is the block alone, as kind_of_block does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "definitions/script_definitions.h"
#include "scripts/format/statements.h"

namespace quarn {

class Interpreter;

struct StatementBlock {
  std::string remark;
  KeyedStatement statement;
};

// Each text gets delimiters that suit it once macrodim's names are expanded, and its line breaks become blanks. One
// that no delimiter suits is written as a joined expression. host hears of names that cannot be expanded.
std::string block_text(Host& host, const ScriptDefinitions& macrodim, const StatementBlock& block);

// Nothing for another text, such as a one-line statement. A key that is missing, or whose value cannot be evaluated
// without side effects, reads as empty. The named constants are known without being declared.
std::optional<StatementBlock> read_block(Interpreter& interpreter, std::string_view block);

struct OneLineBlock {
  StatementKind kind;
  std::string remark;
  std::string argument;  // as it stands between the parentheses; to_literal quotes a name or a prompt
};

std::string block_text(const OneLineBlock& block);
std::optional<OneLineBlock> read_one_line_block(std::string_view block);

}  // namespace quarn
