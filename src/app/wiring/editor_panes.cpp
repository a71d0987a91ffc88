// The table editor's ways of finding rows: the search bar, the grouping tree and the condition dialog.

#include "ui/editor/dialogs/condition_dialog.h"
#include "ui/editor/search/search_bar.h"
#include "ui/editor/table_editors.h"
#include "ui/editor/tree/tree_pane.h"

namespace quarn {

// The handlers fetch their pane with feature, so a pane used below must first be added here. They
// capture nothing and work on the window passed in, so one set serves all editor windows.
void wire_editor_panes(Shell& shell) {
  TableEditors& editors = TableEditors::of(shell);
  editors.add_feature<TreePane>();
  editors.add_feature<SearchBar>();

  GridCommands& commands = editors.grid_commands;
  commands.bind(GridCommand::Find,
                [](EditorWindow& window, PressedColumn) { window.feature<SearchBar>().findsomeone(); });
  commands.bind(GridCommand::GroupingTree,
                [](EditorWindow& window, PressedColumn column) { window.feature<TreePane>().treeviewdisplay(column); });
  commands.bind(GridCommand::ConditionFilter, [](EditorWindow& window, PressedColumn) { conditionfilter(window); });
  // A single slot instead of a bound command, because its caller gets the result of switch_column
  // back.
  commands.switch_search_column = [](EditorWindow& window, std::size_t column) {
    return window.feature<SearchBar>().switch_column(column);
  };
}

}  // namespace quarn
