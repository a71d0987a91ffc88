// Which records of an edited table are shown, and in what order.
//
// Throughout the editor a "record" is a position in the table, which never changes while it is open, and a "row" is a
// position among the records shown. Both count from 0.
#pragma once

#include <optional>

#include "editor/row_set.h"
#include "platform/table/table.h"

namespace quarn {

// What the filter in force was made by. Only one is in force at a time.
enum class FilterForm { Plain, Condition, TreeSelection, TreeBase, Duplicates, Relation };

struct RowFilter {
  FilterForm form = FilterForm::Plain;
  // Deleted records are hidden anyway, and records added later are shown.
  RowSet hidden;
  // The duplicate view's order, which stands in for the display order. Records that it lacks follow it.
  std::optional<Rows> grouping;
};

class RowView {
 public:
  // All undeleted records, in their physical order.
  explicit RowView(const Table& table);

  // Every record, hidden and deleted ones too, in display order: the order in which they are saved.
  const Rows& order() const { return order_; }
  const RowFilter& filter() const { return filter_; }
  // The record of each row.
  const Rows& shown() const { return shown_; }
  Row row_count() const { return static_cast<Row>(shown_.size()); }
  // These give kNoRow for what is not shown, and for kNoRow.
  Row record_at(Row row) const { return row < shown_.size() ? shown_[row] : kNoRow; }
  Row row_of(Row record) const { return record < rows_.size() ? rows_[record] : kNoRow; }
  bool shows(Row record) const { return row_of(record) != kNoRow; }
  // Whether row n is record n, for every record.
  bool shows_whole_table() const { return whole_table_; }
  // record if it is shown, else the nearest shown one before it in display order, else the first; kNoRow when none is.
  Row nearest_shown(Row record) const;

  // order holds every record once.
  void set_order(const Table& table, Rows order);
  void set_filter(const Table& table, RowFilter filter);
  // Hides all but the given records, which are in display order, without a pass over the others.
  void show_only(const Table& table, FilterForm form, std::span<const Row> records);
  // Places the records that table has gained before the given record. At the end (kNoRow), that costs nothing for the
  // other rows.
  void place_new_records(const Table& table, Row before);
  // Takes in changed deletion marks.
  void refresh(const Table& table);

 private:
  void show_if_admitted(const Table& table, Row record);

  Rows order_;
  RowFilter filter_;
  Rows shown_;
  Rows rows_;  // of each record
  bool whole_table_ = true;
};

}  // namespace quarn
