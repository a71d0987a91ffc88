// The operands of record-set expressions, and the tables that they name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/library/expansion.h"

namespace quarn {

struct Operand {
  enum class Lack {
    Reported,  // it is a group whose evaluation has failed
    Missing,
    Unreadable,
  };

  std::optional<Table> table;
  // Why there is no table. Each use of an operand has its own words for that.
  Lack lack = Lack::Reported;
  // A table's full name; for anything else, the record set as written.
  std::string name;
  bool single_record = false;
  bool ignores_condition = false;
  // It is the current record of the editor in front.
  bool current_row = false;
};

// The operand for a text between brackets that holds no others: a table's name, "?" + name, n + "?" or nothing.
Operand named_operand(Engine& engine, std::string_view text);

// Whether such a text stands for a table just as it is stored.
bool names_stored_table(std::string_view text);
// The file that it names. Relative names are taken in the data folder, temporary ones in the program folder.
Path operand_path(Context& context, std::string_view text);
// The full name of that file; a temporary name as it is written.
std::string operand_name(Context& context, std::string_view text);
// The texts under which named_operand finds the current editor's records.
EditorSetTables editor_set_names(Engine& engine);

// The table of an operand. Without one, it fails with the fitting text followed by the operand's name.
const Table& table_or_fail(Engine& engine, const Operand& operand, std::string_view missing,
                           std::string_view unreadable);
// The same, with the texts for an operand of a chain.
const Table& valsjktj(Engine& engine, const Operand& operand);

// Blank records with the one field 未命名字段.
Table unnamed_table(Row rows);

}  // namespace quarn
