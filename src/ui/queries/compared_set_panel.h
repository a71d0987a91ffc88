// The half of the comparison window that describes one record set.
#pragma once

#include <QWidget>
#include <optional>

#include "platform/table/table.h"
#include "queries/comparison/comparison_settings.h"
#include "ui/core/shell.h"
#include "ui/widgets/widgets.h"

namespace quarn {

class EditorWindow;

class ComparedSetPanel final : public QWidget {
 public:
  // side is 0 or 1. changed runs after the panel has changed its settings or its choices by itself.
  ComparedSetPanel(Shell& shell, std::size_t side, Action changed);

  ComparedSetSettings settings() const;
  // Evaluates the record set too.
  void load(const ComparedSetSettings& settings);

  // Evaluates a record set that has been typed, and offers its fields.
  void take_record_set();
  // The same, but a text that could not be evaluated before is tried again.
  void leave_record_set();

  // The rows taken from an editor, until another text is typed over their description.
  std::optional<Table> dragged_records() const;
  // The set's fields, the extended fields that suit it and the record number; empty without a set.
  const std::vector<std::string>& choices() const { return choices_; }
  // The values and the output list need both sets.
  void allow_lists(bool allowed);

  TextBox* record_set_box() const { return record_set_; }
  QWidget* key_box() const { return key_; }

 private:
  ComboBox* make_expression_box(const char* name);
  TextBox* make_list_box(const char* name, const std::string& builder_caption);
  void let_drag_onto_editors();
  void take_rows_of(EditorWindow& editor);
  void take_records(std::optional<Table> records);
  void show_choices();
  void build_record_set();
  std::optional<std::string> build_list(std::string text, const std::string& caption);
  void build_expression(ComboBox& box);

  Shell& shell_;
  Action changed_;
  std::string taken_text_;  // that records_ were made from
  std::optional<Table> records_;
  bool dragged_ = false;
  std::vector<std::string> choices_;

  TextBox* record_set_;
  ComboBox* key_;
  TextBox* values_;
  ComboBox* name_;
  TextBox* outputs_;
};

}  // namespace quarn
