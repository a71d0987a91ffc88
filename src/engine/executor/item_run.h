// Computes one formula item into a table: finds out its type, prepares its column, writes the values, and repairs the
// column when one does not fit.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assignment.h"
#include "engine/executor/formula_item.h"
#include "engine/executor/related_scope.h"
#include "platform/text/error.h"

namespace quarn {

struct ItemRows {
  Rows assigned;
  // The resolved condition, for messages.
  std::string condition;
  // It looks at other records, so it is tested on each of the rows just before that is written, and the run
  // drops those that fail it.
  bool tested_while_writing = false;
  // The rows that size a new column, where these are not all.
  std::optional<Rows> measured;
};

class ItemRun {
 public:
  // table is that of scope, or another with as many records; item has been resolved in scope. All arguments must
  // outlive the run.
  ItemRun(RelatedScope& scope, Table& table, const Assignment& options, const FormulaItem& item, ItemRows& rows);

  // Fails with the fitting messages. Cells of an existing column that were written before that, or before the user
  // stopped the run, stay, and the log tells their total.
  void run();

 private:
  Value probe();
  Value unevaluated_sample();
  void prepare_column(const Value& sample);
  std::optional<Field> changed_text_field(const Column& existing, const Value& sample);
  Field new_field(const Value& sample, const Column* existing);
  void write_values();
  // Writes the column's total before and now to the screen log, when it is numeric and the run logs.
  void log_total(const Decimal& before, const Column& column);
  bool meets_condition() const;
  void write_value(Row row);
  void commit();

  void repair(const Error& error, const Value& value);
  Field retyped_text_field();
  void pass_over_non_finite();
  void confirm_repair(ErrorCode code);
  [[noreturn]] void give_up(std::string_view notice = {});
  // Where there is no old value to keep, such as in a column computed for a result.
  [[noreturn]] void fail_on_non_finite();

  void bind();
  // On the row that the scope stands on.
  Value value_on(Row row);
  Table& target() { return staged_ ? *staged_ : table_; }
  Rows kept_rows() const;
  // The program's own columns, which begin with "_", are no part of what the user wrote, and messages leave them out.
  bool is_own_column() const { return item_.name.starts_with('_'); }
  // Messages show the expression as the user wrote it.
  std::string expression() const { return scope_.written(item_.expression); }
  std::string statement() const { return is_own_column() ? expression() : item_.name + " with " + expression(); }
  std::string written() const { return is_own_column() ? expression() : item_.name + "=" + expression(); }

  RelatedScope& scope_;
  Table& table_;
  const Assignment& options_;
  const FormulaItem& item_;
  ItemRows& rows_;
  std::optional<BoundExpression> expression_;
  std::optional<BoundExpression> condition_;
  // The values of an expression that may change something, which runs once on a record: sizing the column and writing
  // it take the same value.
  std::optional<std::unordered_map<Row, Value>> given_;
  // A new or changed column is filled aside, so that the formula reads the old one to the end.
  std::optional<Table> staged_;
  bool moves_to_end_ = false;
  std::size_t column_ = 0;  // in target()
  Rows non_finite_rows_;    // as far as sizing the column has found them
  int repairs_ = 0;
  bool wrote_ = false;  // a value into target()
  bool told_of_non_finite_ = false;
};

}  // namespace quarn
