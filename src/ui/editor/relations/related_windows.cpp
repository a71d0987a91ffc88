/*
 * Ties child editors to the window of a master table. Links come from the relations dialog or, at
 * opening, from the saved relations marked for it, and both ways end in link(). Moves in the
 * master's grid are then passed on to the children, and closing the master unlinks and closes
 * them.
 */
#include "ui/editor/relations/related_windows.h"

#include "editor/relations/links.h"
#include "editor/relations/related_source.h"
#include "platform/text/chars.h"
#include "ui/editor/relations/relations_dialog.h"
#include "ui/editor/table_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {

void RelatedWindows::configrelationdbf() {
  window_.shell().windows.minicomputepointer();
  const std::optional<std::size_t> confirmed =
      ask_for_relation(window_.shell(), window_.document(), [this](std::size_t relation) { link(relation); });
  // Relations double-clicked in the dialog were linked through the callback already; this one is
  // linked after it has closed.
  if (confirmed) link_and_announce(*confirmed);
}

void RelatedWindows::opened() {
  const std::vector<SavedRelation>& relations = window_.document().accessory.relationdbf;
  for (std::size_t relation = 0; relation < relations.size(); ++relation) {
    if (relations[relation].open_with_table && !is_blank(relations[relation].related)) link_and_announce(relation);
  }
}

void RelatedWindows::current_cell_changed() {
  if (linked_children(window_.document()).empty()) return;
  // Whatever has moved the master is still under way.
  run_later(this, [this] {
    // The window may have been closed before the delayed call runs.
    if (window_.is_open()) let_children_catch_up(window_.document());
  });
}

void RelatedWindows::master_moving() { window_.grid().store_typed_text(); }

// A child whose closing the user cancels stays open as an ordinary editor.
void RelatedWindows::closing() {
  // All children are unlinked before the first is closed. QPointer turns null if a closing
  // destroys another window in the list.
  std::vector<QPointer<EditorWindow>> children;
  for (Document* child : linked_children(window_.document())) {
    children.emplace_back(window_.editors().window_of(*child));
    unlink_child(*child);
  }
  for (const QPointer<EditorWindow>& child : children) {
    if (child && child->is_open()) child->close();
  }
}

bool RelatedWindows::link(std::size_t relation) {
  const bool linked = link_relation(window_.document(), relation, [this](const TableToOpen& table) {
    EditorWindow* child = window_.editors().open(table);
    return child ? &child->document() : nullptr;
  });
  // Opening the child put it in front, so this window is shown again, linked or not.
  window_.shell().windows.show(window_);
  return linked;
}

void RelatedWindows::link_and_announce(std::size_t relation) {
  if (!link(relation)) return;
  show_message("被关联窗口将在当前编缉窗口的下层被打开"_gbk + master_line(window_.document()));
  window_.grid().setFocus();
}

}  // namespace quarn
