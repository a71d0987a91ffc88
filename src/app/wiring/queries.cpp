// Queries, comparisons and the quick summaries.
#include "queries/query_functions.h"
#include "ui/core/text_viewer.h"
#include "ui/editor/table_editors.h"
#include "ui/queries/query_opener.h"
#include "ui/queries/stored_queries.h"
#include "ui/queries/summary_commands.h"

namespace quarn {

void wire_queries(Shell& shell) {
  // Callers of this service need only a path, not the shell or the query windows.
  shell.services.openinquire = [&shell](const Path& file) { openinquire(shell, file); };
  // The query functions show a text through this callback, which wraps the one path in a list
  // because the viewer takes several.
  register_query_functions(shell.engine, {.view_text = [&shell](const Path& file) { fileshowtext(shell, {file}); }});
  shell.commands.bind(Command::NewQuery, [&shell] { new_query(shell); });
  shell.commands.bind(Command::NewComparison, [&shell] { new_comparison(shell); });
  shell.commands.bind(Command::SummarizeTable, [&shell] { summarize_chosen_table(shell); });
  shell.commands.bind(Command::SummarizeDeductions, [&shell] { summarize_chosen_deductions(shell); });

  GridCommands& grid = TableEditors::of(shell).grid_commands;
  // The handler copies summary, since this function's parameters are gone when the command runs.
  // The shell and the document come from the editor that it is given.
  const auto bind_summary = [&](GridCommand command, ViewSummary summary) {
    grid.bind(command,
              [summary](EditorWindow& editor, PressedColumn) { sumtalk(editor.shell(), editor.document(), summary); });
  };
  bind_summary(GridCommand::NumericSummary, ViewSummary::FieldTotals);
  bind_summary(GridCommand::SumExpressions, ViewSummary::ExpressionTotals);
  bind_summary(GridCommand::ListValues, ViewSummary::Values);
  // Needs the editor window itself and no kind of summary, so it is bound without the helper.
  grid.bind(GridCommand::StoredQueries, [](EditorWindow& editor, PressedColumn) { inquirecurrent(editor); });
}

}  // namespace quarn
