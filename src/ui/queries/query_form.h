// The controls of a query over one record set, for a window or dialog to hold.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "core/accessory/query_settings.h"
#include "platform/table/table.h"
#include "ui/core/shell.h"
#include "ui/widgets/widgets.h"

namespace quarn {

class SheetList;

// What the holder of the form does.
struct QueryFormOwner {
  Action changed;  // a setting may have changed
  Action confirm;  // without it, there is no such button
  Action cancel;
  // Is given the table that a run has written. Without it, the query cannot be run.
  std::function<void(const Path&)> table_written;
  // What text outputs name as their source; the record set when empty.
  std::string source_text;
  // Makes a record set ready for evaluation.
  std::function<std::string(std::string_view)> expand = [](std::string_view text) { return std::string(text); };
};

class QueryForm final : public QWidget {
 public:
  QueryForm(Shell& shell, const QuerySettings& settings, QueryFormOwner owner);

  QuerySettings settings() const;

  // Evaluates the record set that the form started with. The fields can be set once there is one.
  void analyze();
  // Does so for a record set that has been typed since.
  void take_record_set();

  QSize sizeHint() const override;

 private:
  enum class Sorting { None, Offered };

  QLayout* field_list(const char* button, std::string_view caption, TextBox* box, Sorting sorting);
  QLayout* cross_table_page();
  QLayout* card_listing_page();
  void lay_out();
  void connect_boxes();

  bool evaluate();
  void allow_output(bool allowed);
  void refuse_record_set(std::string_view message);
  void build_record_set();
  void build_field_list(TextBox& box, Sorting sorting);
  void check_print_mode();
  void choose_output();
  void explain_output_name();
  void run_output();

  Shell& shell_;
  QueryFormOwner owner_;
  std::string evaluated_text_;
  std::optional<Table> records_;

  LineBox* title_;
  TextBox* record_set_;
  TextBox* column_groups_;
  TextBox* row_groups_;
  TextBox* body_totals_;
  QCheckBox* rows_by_appearance_;
  QCheckBox* no_count_;
  TextBox* groups_;
  TextBox* outputs_;
  TextBox* totals_;
  QSpinBox* per_line_;
  OptionGroup* grouping_;
  ComboBox* print_mode_;
  LineBox* output_name_;
  QPushButton* build_set_;
  QPushButton* confirm_;
  QPushButton* cancel_;
  QPushButton* run_;
  QTabWidget* pages_ = nullptr;
  SheetList* sheets_ = nullptr;
};

// Opens the table that a query has written in a new editor.
void open_output_table(Shell& shell, const Path& table);

}  // namespace quarn
