/*
 * Adds the related windows to the table editors and binds the Relations command to the instance of
 * the window it is given.
 */
#include "ui/editor/relations/related_windows.h"

#include "ui/editor/table_editors.h"

namespace quarn {

void wire_related_windows(Shell& shell) {
  TableEditors& editors = TableEditors::of(shell);
  editors.add_feature<RelatedWindows>();
  editors.grid_commands.bind(GridCommand::Relations, [](EditorWindow& window, PressedColumn) {
    window.feature<RelatedWindows>().configrelationdbf();
  });
}

}  // namespace quarn
