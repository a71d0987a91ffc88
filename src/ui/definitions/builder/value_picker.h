// The window in which an operator and values are picked for one field, to make a condition without typing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "definitions/builder/picker_text.h"
#include "definitions/builder/value_list.h"
#include "ui/widgets/dialog.h"

class QCheckBox;
class QKeyEvent;
class QPushButton;

namespace quarn {

class ListBox;
class TextBox;

class ValuePicker : public Dialog {
 public:
  ValuePicker(ValueList values, const QColor& background);

  // What has been picked. It refers to the picker.
  PickerChoice choice() const;

 private:
  void lay_out(const QColor& background);
  void set_up_operators();
  void set_up_values();
  void set_up_box();

  std::optional<PickerOperator> chosen_operator() const;
  std::optional<std::string> current_value() const;
  bool has_several_selected() const;
  // The picked values, also while the box shows something else.
  std::string picked_text() const;

  void reload_values();
  void update_controls();
  bool handle_value_key(const QKeyEvent& event);
  void pick_current();
  void show_behind_flag();
  void show_picked();
  void switch_flag_view();
  void confirm();

  ValueList values_;
  const std::vector<PickerOperator> operators_;
  const bool has_values_;
  ListBox* operator_list_;
  ListBox* value_list_;
  TextBox* box_;
  QCheckBox* flag_view_;
  QCheckBox* look_up_;
  QPushButton* yes_;
  std::string edit32value_;  // the picked values, while the box shows what stands behind a flag
};

}  // namespace quarn
