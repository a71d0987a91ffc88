/*
 * Adds the owner of the formula window to the table editors and binds the grid command that calls
 * it.
 */
#include "ui/definitions/expression_builder.h"
#include "ui/editor/formulas/formula_window_owner.h"
#include "ui/editor/table_editors.h"

namespace quarn {

void wire_formula_window(Shell& shell) {
  TableEditors& editors = TableEditors::of(shell);
  editors.add_feature<FormulaWindowOwner>();
  GridCommands& commands = editors.grid_commands;
  // The second function is a condition: no formula form here, and formulavar() false.
  commands.bind(
      GridCommand::Formulas,
      [](EditorWindow& window, PressedColumn) { window.feature<FormulaWindowOwner>().formulainput(); },
      [](EditorWindow& window) { return !window.feature<FormulaWindowOwner>().form() && !formulavar(); });
  // Without the null check, a window that has no form would match a null widget.
  commands.is_formula_window = [](EditorWindow& window, const QWidget* other) {
    return other && other == window.feature<FormulaWindowOwner>().form();
  };
}

}  // namespace quarn
