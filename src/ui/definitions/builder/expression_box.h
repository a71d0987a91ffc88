// The expression builder's text box, with the list of suggestions and the note that appear at its caret.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/bracket_highlight.h"
#include "ui/widgets/text_box.h"

class QLabel;

namespace quarn {

class ListBox;

enum class AfterInsertion { Assist, Rest };

class ExpressionBox : public TextBox {
 public:
  struct Listeners {
    // Runs after the user's edits and clicks, and after an insertion that asks for it; never after other changes.
    Action assist;
    BracketHighlight::OnShow group_shown;
    std::function<void(std::string_view text)> text_selected;  // with the mouse
  };

  // The suggestions and the note float over window.
  ExpressionBox(QWidget* window, std::string_view text, Listeners listeners);

  // Puts text in place of the selection, or of the highlighted group, and takes the focus.
  void insertedit1value(std::string_view text, AfterInsertion after);
  // Pastes the clipboard without its line feeds.
  void paste_text();
  // The next change or click is not assisted.
  void skip_assistance();

  void highlight_closed_group() { highlight_->edit1markselectedp(); }
  void remove_highlight() { highlight_->edit1resetselectedparameter(); }
  void suggest(std::vector<std::string> offers);
  // Stays until the next key or click.
  void show_note(std::string_view note);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Lets the box handle an event of the user's, and follows up an edit that it makes.
  void handle_input(const Action& handle);
  void handle_change();
  void complete_line_break();
  void insert_suggestion();
  void hide_floating();
  void place_at_caret(QWidget* floating, QSize size);

  Listeners listeners_;
  BracketHighlight* highlight_;
  ListBox* suggestions_;
  QLabel* note_;
  bool edited_ = false;
  bool skip_ = false;
};

}  // namespace quarn
