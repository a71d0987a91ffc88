/*
 * Adds the grid gestures to the table editors as a feature.
 */
#include "ui/editor/grid_gestures.h"

#include "ui/editor/table_editors.h"

namespace quarn {

void wire_grid_gestures(Shell& shell) { TableEditors::of(shell).add_feature<GridGestures>(); }

}  // namespace quarn
