/*
 * Adds the typing aids to the table editors and binds four grid commands, each of which acts on
 * the aids of the window it is given.
 */
#include "ui/editor/lists/typing_aids.h"

#include "ui/editor/table_editors.h"

namespace quarn {

void wire_typing_aids(Shell& shell) {
  TableEditors& editors = TableEditors::of(shell);
  editors.add_feature<TypingAids>();
  // A plain function pointer is enough as long as the lambdas below capture nothing.
  const auto bind = [&](GridCommand command, void (*run)(TypingAids&)) {
    editors.grid_commands.bind(command,
                               [run](EditorWindow& window, PressedColumn) { run(window.feature<TypingAids>()); });
  };
  bind(GridCommand::QuickInputLists, [](TypingAids& aids) { aids.inputmissle(); });
  bind(GridCommand::SourceRecordSet, [](TypingAids& aids) { aids.configsourcerecord(); });
  bind(GridCommand::ShowQuickList, [](TypingAids& aids) { aids.createeditdmlist(); });
  bind(GridCommand::HideQuickList, [](TypingAids& aids) { aids.list().hide(); });
}

}  // namespace quarn
