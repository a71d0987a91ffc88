// The formula window, in which the user keeps the formula groups of one editor and runs them.
#pragma once

#include "editor/formulas/group_editing.h"
#include "ui/widgets/widgets.h"

namespace quarn {

class EditorWindow;

// Modeless. It must be deleted before its editor's document is.
class FormulaForm final : public Dialog {
 public:
  explicit FormulaForm(EditorWindow& editor);
  ~FormulaForm() override;

  // These follow changes that were made elsewhere: to the list of groups, and to the texts of the groups.
  void start_over();
  void show_group();

  void done(int result) override;

 private:
  QLayout* make_group_list();
  QLayout* make_group_details();
  QLayout* make_last_row();
  QCheckBox* make_option_box(const char* name, std::string_view caption, EditOption option);
  MenuEntries formula_menu();

  void list_groups();
  void show_trigger();
  // Stores what the controls hold; the first checks the formulas' targets before.
  void check_and_store();
  void store();
  // An action that edits the list of groups, which is then shown again.
  Action changing_groups(void (FormulaGroupEditing::*change)());

  void edit_formulas();
  void choose_key_pair();
  void choose_trigger_fields();
  void run_group();
  void leave();
  void cancel_builder();

  EditorWindow& editform_;
  FormulaGroupEditing editing_;
  std::vector<std::string> listvalue_;  // what the list of groups shows

  ListBox* groups_ = new ListBox("groups");
  TextBox* formulas_ = new TextBox("editdbfformulaform");
  ComboBox* trigger_ = nullptr;
  ComboBox* period_ = nullptr;
  QLabel* last_run_ = make_label("last_run", "");
  LineBox* key_pair_ = nullptr;
  LineBox* trigger_fields_ = new LineBox("trigger_fields");
  QPushButton* pick_trigger_fields_ = nullptr;
  LineBox* remark_ = nullptr;
  QPushButton* leave_ = nullptr;
};

}  // namespace quarn
