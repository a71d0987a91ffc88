// Shows how much each record set contributes to the fields that a script computes: a table's fields, each followed by
// the expressions that assign it from record sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quarn {

struct RangedFormula {
  std::string formula;  // field=expression
  std::string range;    // empty for all records
};

struct ComputedTable {
  std::string name;  // the full path
  std::vector<RangedFormula> dbfformula;
};

// The tables that the script appends to or computes, in order of appearance; a single nameless one when there is none.
// Nothing when the detection was aborted or did not take place.
std::optional<std::vector<ComputedTable>> computed_tables(Engine& engine, std::string_view script);

// One line for each field and for each of its expressions. Empty, after a message, when there is no formula or the
// table cannot be read.
std::string decomposition_text(Engine& engine, const ComputedTable& table);

// The two forms of that text, which the user may have edited. The first leaves a text without lines as it is.
std::string decomposition_as_list(std::string_view lines);
std::string decomposition_as_lines(std::string_view list);

// Writes the table with one column for each line of text to output, and says so. False when nothing was written.
bool export_decomposition(Engine& engine, const ComputedTable& table, std::string_view text, const Path& output);

}  // namespace quarn
