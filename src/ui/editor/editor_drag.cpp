#include "ui/editor/editor_drag.h"

#include "ui/editor/table_editors.h"
#include "ui/widgets/drag_handle.h"

namespace quarn {

void drag_onto_editors(Shell& shell, QWidget& handle, std::function<void(EditorWindow&, const GridHit&)> drop) {
  make_drag_handle(handle, [&shell, drop = std::move(drop)](QPoint position) {
    EditorWindow* window = TableEditors::of(shell).window_at(position);
    if (window) window->operate([&] { drop(*window, window->grid().gridkey(position)); });
  });
}

}  // namespace quarn
