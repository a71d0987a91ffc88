// The script editor's search and replace panel. It respects no statement block.
#pragma once

#include "platform/text/chars.h"
#include "ui/scripts/script_box.h"
#include "ui/widgets/widgets.h"

namespace quarn {

class ScriptSearchPanel : public QWidget {
 public:
  // It starts hidden.
  explicit ScriptSearchPanel(ScriptBox& script);

  // Shows the panel with the selected text to look for, or hides it.
  void searchreplace();

 private:
  std::string sought() const { return std::string(trim_right(sought_->value())); }
  std::string replacement() const { return std::string(trim_right(replacement_->value())); }
  Case letter_case() const { return ignore_case_->isChecked() ? Case::Ignore : Case::Exact; }
  void find_next();
  void replace_selected();
  void replace_everywhere();
  void show_replaced(std::size_t count);

  ScriptBox& script_;
  LineBox* sought_;
  LineBox* replacement_;
  QCheckBox* ignore_case_;
  QPushButton* find_;
  QLabel* count_;
  int found_ = 0;
  std::size_t replaced_ = 0;
};

}  // namespace quarn
