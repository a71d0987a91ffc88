// Record-set expressions, such as <<%<<a>>(x>1)+<<b>>,name>>, evaluated into tables.
//
// Here and in the rest of the engine, failures go to Engine::report and the result says that there is none. A missing
// operand is reported too, but what remains of the expression is still evaluated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// The records that expression stands for.
std::optional<Table> evaluate_record_set(Engine& engine, std::string_view expression);

// Evaluates expression into the named table, which may be one of its operands. False leaves that table as it was.
bool jljtj(Engine& engine, std::string_view expression, std::string_view out_table);

// text with each of its record sets replaced by an evaluated operand: the name of a table, temporary where it had to
// be computed, between chr(25) and chr(26). Such operands are accepted wherever a record set is.
std::string with_evaluated_operands(Engine& engine, std::string_view text);

// The first record set in text, without the condition behind it. Nothing, and no message, when text holds none.
std::optional<Table> parsejlj(Engine& engine, std::string_view text);

// The dates and times of the table files that expression names: while it stays the same, so does the result.
std::string jljdatetime(Engine& engine, std::string_view expression);

// Evaluates each record set of text into a numbered table in folder, and gives text with references to those tables,
// relative to the edited file. counter numbers the sets across the texts of one save.
std::string saveformulareplacejljlist(Engine& engine, std::string_view text, int& counter, const Path& folder);

}  // namespace quarn
