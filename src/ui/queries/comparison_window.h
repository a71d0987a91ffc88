// The document window of a comparison of two record sets.
#pragma once

#include <array>

#include "ui/queries/inquire_window.h"
#include "ui/widgets/widgets.h"

namespace quarn {

class ComparedSetPanel;

class ComparisonWindow final : public InquireWindow {
 public:
  // file is empty for a new comparison.
  explicit ComparisonWindow(Shell& shell, const Path& file = {}, ComparisonSettings loaded = {});

  QSize sizeHint() const override;

 private:
  SavedQuery settings() const override { return comparison(); }
  void analyze() override;
  void take_record_sets() override;

  ComparisonSettings comparison() const;
  void lay_out();
  void place_between_keys(QLabel* sign);
  void connect_controls();
  // Lists the items that both sets offer, keeping the chosen positions.
  void bblist1frombb1234();
  void show_common_items(bool shown);
  void show_filter(bool shown);
  void choose_report_file();
  void write_report();

  std::optional<ComparisonSettings> loading_;  // until the record sets have been evaluated
  std::vector<int> chosen_items_;

  LineBox* title_;
  std::array<ComparedSetPanel*, 2> sets_;
  ComboBox* operator_;
  LineBox* report_file_;
  ListBox* common_items_;
  TextBox* filter_;
  QPushButton* choose_items_;
  QPushButton* toggle_filter_;
  QPushButton* cancel_;
};

}  // namespace quarn
