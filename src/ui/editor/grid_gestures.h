// What the mouse does in an editor's grid beyond moving the current cell. It also gives the window its keys.
#pragma once

#include "ui/editor/editor_window.h"
#include "ui/editor/grid_commands.h"

namespace quarn {

class LinkedBuilder;

class GridGestures final : public EditorFeature {
 public:
  explicit GridGestures(EditorWindow& window);

  void left_pressed(const GridPress& press) override;
  void menu_requested(const GridPress& press) override;
  void unbound_column_entered(std::size_t column) override;

 private:
  // A press that marks or unmarks, once the typed text has been committed.
  void leftgridkey(const GridPress& press);
  void cell_pressed();
  void memo_pressed();
  void header_pressed(std::size_t column, Qt::KeyboardModifiers modifiers);
  void selector_pressed(Qt::KeyboardModifiers modifiers);
  void corner_pressed();
  void type_field_into(LinkedBuilder& builder, std::size_t column);
  // For the current column.
  void run(GridCommand command);

  EditorWindow& window_;
  Document& document_;
  const GridCommands& commands_;
};

}  // namespace quarn
