// The box that floats over an editor's grid and holds the note that is saved with the table.
#pragma once

#include <QFrame>

#include "editor/document.h"
#include "ui/core/shell.h"
#include "ui/widgets/text_box.h"

namespace quarn {

// The frame, which is moved by its top edge and sized by the others. It starts shown when there is a note.
class NoteBox final : public QFrame, private DocumentListener {
 public:
  NoteBox(Shell& shell, Document& document, QWidget& window, QWidget& grid);
  ~NoteBox() override;

  TextBox& box() const { return *box_; }
  // Moves it right, if need be, so that it does not cover what is left of the grid.
  void keep_over_grid();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum class Grip { None, Top, Bottom, Left, Right };

  void state_changed() override;

  Grip grip_at(QPoint point) const;
  QRect dragged_to(QPoint point) const;
  QRect grid_area() const;
  void place(const QRect& area);
  void enlarge();
  void put_away();
  MenuEntries popup_entries();

  Shell& shell_;
  Document& document_;
  QWidget& grid_;
  TextBox* box_;
  std::string shown_note_;
  bool enlarged_ = false;
  Grip grip_ = Grip::None;
  QPoint gripped_at_;
};

}  // namespace quarn
