// Where the statement blocks of a script are, and how the editor's insertions and keys respect them. Positions count
// bytes from 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scripts/format/statement_kinds.h"

namespace quarn {

struct LocatedBlock {
  std::string_view text_in(std::string_view script) const { return script.substr(start, end - start); }

  StatementKind kind;
  std::size_t start;  // the "*" of its remark line
  std::size_t end;    // behind its statement
};

// The block at a position and a selection that begins there. A block reaches from behind the "*" of its remark line to
// just before the "*" that closes it.
std::optional<LocatedBlock> analyze(std::string_view script, std::size_t position, std::size_t selected = 0);

// What a run to the cursor runs: the script through the block there, or else up to the position.
std::string_view script_up_to(std::string_view script, std::size_t position, std::size_t selected);

struct ScriptEdit {
  std::size_t start = 0;
  std::size_t removed = 0;
  std::string inserted;
};

enum class AtBlock { Replace, InsertAfter };

// How text goes into the script at a position.
ScriptEdit addedittext(std::string_view script, std::size_t position, std::string_view text, AtBlock at_block);

enum class EditingKey { Character, Enter, Backspace, Delete };

// False for a key that would change a part of a block, or a "*" that begins a line.
bool key_is_admitted(std::string_view script, std::size_t caret, std::size_t selected, EditingKey key);

}  // namespace quarn
