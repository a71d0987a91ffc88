// The expression builder's help list: everything that can be inserted besides the fields of the context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/script_definitions.h"

namespace quarn {

class Engine;

struct HelpRow {
  std::string entry;                      // what is inserted
  std::string caption;                    // shown behind it
  std::string help;                       // "{}" separates its pages
  std::optional<std::string> definition;  // of a named record set
};

// The row that offers table files instead of inserting anything.
inline constexpr int kTableFileRow = 0;

// Whether the record sets of the current table editor are listed.
enum class EditorSets { LeftOut, Offered };

std::vector<HelpRow> builder_help_rows(Engine& engine, const ScriptDefinitions& macrodim, EditorSets editor_sets);

// Explains + - U N and * between record sets; shown while there is no other help.
const std::string& set_operator_help();

}  // namespace quarn
