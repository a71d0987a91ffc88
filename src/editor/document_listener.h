// How a window, and whatever else keeps state about a document, follows its changes. Each call comes after the change.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/table/column.h"

namespace quarn {

struct AddedRecords {
  Row first = 0;
  Row count = 0;
  Row neighbour = kNoRow;  // the record whose tree group they join
};

class DocumentListener {
 public:
  virtual ~DocumentListener() = default;

  // Values of one record, or of any number of them (kNoRow).
  virtual void cells_changed(Row /*record*/) {}
  // They stand together in the view, from the row of the first. No rows_changed follows.
  virtual void records_added(const AddedRecords& /*added*/) {}
  // Other records are shown, or in another order.
  virtual void rows_changed() {}
  // Their number, fields, widths or visibility.
  virtual void columns_changed() {}
  virtual void marks_changed() {}
  virtual void current_cell_changed() {}
  // The file, the changed flag, the options or another setting.
  virtual void state_changed() {}
  // A formula group has been added from another table.
  virtual void formula_group_received() {}
  // A text, such as the totals of the selection, stands in place of the caption until that next changes.
  virtual void caption_replaced(std::string_view /*text*/) {}

  // The user has entered another row or changed this one, and its formulas have run: related windows follow.
  virtual void current_row_settled() {}
  // Its master is about to choose other rows: text that has been typed into the current cell is to be entered now.
  virtual void master_moving() {}
  // The user has entered a column that has no field yet, and is to be asked for one.
  virtual void unbound_column_entered(std::size_t /*column*/) {}
  // The next picture that a formula shows goes into the first picture window again.
  virtual void formulas_starting() {}
  virtual void picture_requested(std::string_view /*file*/, std::string_view /*title*/) {}

  // The window is to close without a question and without saving.
  virtual void abandoned() {}
  // The document is about to be destroyed.
  virtual void closing() {}
};

}  // namespace quarn
