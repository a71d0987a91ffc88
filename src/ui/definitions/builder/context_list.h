// The expression builder's list of the fields, extended fields and conditions that can be written at the caret.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/list_box.h"

namespace quarn {

class ContextList : public ListBox {
 public:
  // multiple_changed runs when is_multiple() may have changed.
  explicit ContextList(Action multiple_changed);

  // The list keeps its selection and its place when it shows these already.
  void show_rows(const std::vector<std::string>& rows);
  // Makes the row with this text, if there is one, the current one and the fourth in view.
  void point_out(std::string_view text);
  // Selects the rows as the user would.
  void mark(const std::vector<int>& rows);

  // Whether several rows have been selected, other than by typing, and wait to be confirmed.
  bool is_multiple() const { return clicklist3multiselect_; }
  void forget_multiple() { set_multiple(false); }
  std::vector<std::string> selected_texts() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void follow_selection() { set_multiple(selected_rows().size() > 1); }
  void set_multiple(bool multiple);
  void type_ahead(char letter);

  Action multiple_changed_;
  std::vector<std::string> rows_;
  std::string letters_;  // typed so far
  bool clicklist3multiselect_ = false;
};

}  // namespace quarn
