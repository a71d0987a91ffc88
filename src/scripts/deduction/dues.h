// The table of amounts due, which keeps what each pass of a supplement or deduction found, applied and left.
#pragma once

#include <string>
#include <string_view>

#include "platform/table/table.h"

namespace quarn {

// The positions of its columns.
struct DueColumns {
  std::size_t due;          // 应处理额
  std::size_t applied;      // 实际处理额
  std::size_t balance;      // 余额
  std::size_t pass;         // 处理号
  std::size_t description;  // 处理数据表
};

// Whether the table has the one column that cannot be added.
bool holds_dues(const Table& table);
// 处理号, as it is added.
Field pass_field();
// Throws Error when the table has no such column, or that holds no numbers.
std::size_t numeric_column(const Table& table, const std::string& name);
// Adds those of the other columns that the table lacks. Throws Error when an amount or the pass is not numeric.
DueColumns complete_due_columns(Table& dues);

// A copy of the rows that a pass works on: for the first pass its own and the new ones, for a later one those that the
// pass before it left open.
Table rows_of_pass(const Table& dues, const DueColumns& columns, int pass);
// Makes those rows the pass's own, with what is still due and nothing applied.
void open_pass(Table& rows, const DueColumns& columns, int pass, std::string_view description);
void compute_balances(Table& rows, const DueColumns& columns);
// The earlier passes, followed by rows.
Table with_pass(const Table& dues, const DueColumns& columns, int pass, const Table& rows);

}  // namespace quarn
