#include "platform/language/procedures/table_statements.h"

#include <algorithm>

#include "platform/language/evaluation/machine.h"
#include "platform/language/procedures/simple_statements.h"
#include "platform/language/table_listing.h"
#include "platform/text/chars.h"

namespace quarn::language {
namespace {

Error no_table() { return {ErrorCode::NoTable, "当前没有打开的数据表"_gbk}; }

Cursor& selected_cursor(Machine& machine) {
  Cursor* cursor = machine.run.scope->selected();
  if (!cursor) throw no_table();
  return *cursor;
}

// Past the last record is the end of the table; before the first is the first.
void move_within_table(Cursor& cursor, std::int64_t row) {
  row = std::max<std::int64_t>(row, 0);
  cursor.move_to(row < cursor.table().row_count() ? static_cast<Row>(row) : kNoRow);
}

std::int64_t position(const Cursor& cursor) { return std::min(cursor.row(), cursor.table().row_count()); }

std::string name_from(Machine& machine, const Operand& operand) {
  return std::string(trim(operand.evaluate(machine).display_text()));
}

// Null for a free work area.
Cursor* work_area(Machine& machine, const Operand& operand) {
  const std::string alias = name_from(machine, operand);
  Cursor* cursor = machine.run.scope->find(alias);
  if (!cursor && alias != "0") throw unknown_alias(alias);
  return cursor;
}

std::string_view file_stem(std::string_view file) {
  const std::size_t separator = find_last_any(file, "/\\");
  if (separator != kNotFound) file.remove_prefix(separator + 1);
  return file.substr(0, find_last_any(file, "."));
}

// A table that a formula has lent to a function is not the function's to close.
void close_if_owned(Scope& scope, Cursor* cursor) {
  if (cursor && cursor->owns_table()) scope.close(*cursor);
}

}  // namespace

void perform(Machine& machine, const Use& use) {
  Scope& scope = *machine.run.scope;
  if (!use.file) {
    close_if_owned(scope, use.work_area ? work_area(machine, *use.work_area) : scope.selected());
    return;
  }
  const std::string file = name_from(machine, *use.file);
  const std::string alias = use.alias ? name_from(machine, *use.alias) : std::string(file_stem(file));
  auto table = std::make_shared<const Table>(machine.surroundings->open_table(file));
  Cursor* replaced = use.work_area ? work_area(machine, *use.work_area) : scope.selected();
  const bool selects = !use.work_area || (replaced && replaced == scope.selected());
  close_if_owned(scope, replaced);
  close_if_owned(scope, scope.find(alias));
  Cursor& opened = scope.open(alias, std::move(table));
  if (selects) scope.select(&opened);
}

void perform(Machine& machine, const Select& select) {
  machine.run.scope->select(work_area(machine, select.work_area));
}

void perform(Machine& machine, const Go& go) {
  const int number = go.number ? lambda_adapter::clamped<int>(go.number->evaluate(machine).number().to_int()) : 0;
  Cursor& cursor = selected_cursor(machine);
  const std::int64_t count = cursor.table().row_count();
  switch (go.place) {
    case Go::Place::Top:
      return move_within_table(cursor, 0);
    case Go::Place::Bottom:
      return move_within_table(cursor, count - 1);
    case Go::Place::Relative:
      return move_within_table(cursor, position(cursor) + number);
    case Go::Place::Record:
      if (number < 1 || number > count) throw Error(ErrorCode::BadSubscript, "记录号超出范围"_gbk);
      return move_within_table(cursor, number - 1);
  }
}

void perform(Machine& machine, const Locate& locate) { RangeWalk(machine, locate.range).advance(); }

void perform(Machine& machine, const Listing& listing) {
  const std::shared_ptr<const Cursor> cursor = selected_cursor(machine).shared_from_this();
  std::vector<std::string> headings;
  for (const Operand& column : listing.columns) headings.push_back(column.text());
  TableListing lines(cursor->table(), headings, listing.record_numbers);
  const auto add_record = [&] {
    std::vector<Value> values;
    for (const Operand& column : listing.columns) values.push_back(column.evaluate(machine));
    lines.add(cursor->row(), values);
  };
  if (listing.range) {
    for (RangeWalk walk(machine, *listing.range); walk.advance();) add_record();
  } else if (cursor->row() != kNoRow) {
    add_record();
  }
  write_output(machine, lines.text());
}

RangeWalk::RangeWalk(Machine& machine, const Range& range)
    : machine_(machine), range_(range), cursor_(selected_cursor(machine).shared_from_this()) {
  if (range.from_top) move_within_table(*cursor_, 0);
}

bool RangeWalk::advance() {
  Scope& scope = *machine_.run.scope;
  if (std::ranges::count(scope.cursors(), cursor_) == 0) throw no_table();
  scope.select(cursor_.get());
  const auto holds = [this](const std::optional<Operand>& condition) {
    return !condition || condition->evaluate(machine_).logical();
  };
  for (std::int64_t row = position(*cursor_) + (std::exchange(started_, true) ? 1 : 0);; ++row) {
    move_within_table(*cursor_, row);
    // The cursor is elsewhere at the end of the table, and when it follows another one.
    if (cursor_->row() != row || !holds(range_.while_condition)) return false;
    if (holds(range_.for_condition)) return true;
  }
}

}  // namespace quarn::language
