/*
 * Runs QueryDialog on a statement's settings, with a callback that replaces the script's macros in
 * a text through the engine host before the text is used.
 */
#include "ui/queries/query_statement.h"

#include "ui/queries/query_dialog.h"

namespace quarn {

std::optional<QuerySettings> edit_query_statement(Shell& shell, const QuerySettings& settings,
                                                  const ScriptDefinitions& macrodim) {
  const auto expand = [&](std::string_view text) { return macroreplace(shell.context.host, macrodim, text); };
  return QueryDialog(shell, settings, {.expand = expand}).edit();
}

}  // namespace quarn
