#include "editor/row_view.h"

#include <algorithm>
#include <numeric>

namespace quarn {
namespace {

void insert_run(Rows& records, Row before, Row first, Row count) {
  const auto place = before == kNoRow ? records.end() : std::ranges::find(records, before);
  const auto run = records.insert(place, count, Row{0});
  std::iota(run, run + count, first);
}

}  // namespace

RowView::RowView(const Table& table) : order_(table.all_rows()) { refresh(table); }

Row RowView::nearest_shown(Row record) const {
  if (shows(record)) return record;
  const auto place = std::find(order_.rbegin(), order_.rend(), record);
  const auto earlier = std::find_if(place, order_.rend(), [this](Row other) { return shows(other); });
  return earlier == order_.rend() ? record_at(0) : *earlier;
}

void RowView::set_order(const Table& table, Rows order) {
  order_ = std::move(order);
  refresh(table);
}

void RowView::set_filter(const Table& table, RowFilter filter) {
  filter_ = std::move(filter);
  refresh(table);
}

void RowView::show_only(const Table& table, FilterForm form, std::span<const Row> records) {
  filter_.form = form;
  filter_.grouping.reset();
  // The records that are not shown are hidden already, or deleted.
  for (const Row record : shown_) {
    filter_.hidden.set(record);
    rows_[record] = kNoRow;
  }
  for (const Row record : records) filter_.hidden.set(record, false);
  shown_.clear();
  whole_table_ = records.size() == order_.size();
  for (const Row record : records) show_if_admitted(table, record);
}

void RowView::place_new_records(const Table& table, Row before) {
  const auto first = static_cast<Row>(order_.size());
  const Row count = table.row_count() - first;
  insert_run(order_, before, first, count);
  if (filter_.grouping) insert_run(*filter_.grouping, before, first, count);
  if (before != kNoRow) return refresh(table);

  rows_.resize(table.row_count(), kNoRow);
  for (Row record = first; record < table.row_count(); ++record) show_if_admitted(table, record);
}

void RowView::refresh(const Table& table) {
  shown_.clear();
  shown_.reserve(order_.size());
  rows_.assign(order_.size(), kNoRow);
  whole_table_ = true;
  if (filter_.grouping) {
    for (const Row record : *filter_.grouping) show_if_admitted(table, record);
  }
  for (const Row record : order_) {
    if (!shows(record)) show_if_admitted(table, record);
  }
}

void RowView::show_if_admitted(const Table& table, Row record) {
  if (!table.deleted(record) && !filter_.hidden.contains(record)) {
    rows_[record] = row_count();
    shown_.push_back(record);
  }
  if (rows_[record] != record) whole_table_ = false;
}

}  // namespace quarn
