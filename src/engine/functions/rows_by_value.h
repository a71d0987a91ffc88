// The records of a table, filed under the value that an expression has on each. A function that is called for every
// record uses it to avoid walking the table every time.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/language/expression.h"

namespace quarn {

class RowsByValue {
 public:
  // Evaluates expression on every record of cursor's table. That table and interpreter must outlive this object.
  //
  // The fields of tables whose cursors follow cursor belong to its record as much as its own do. A custom function is
  // taken to depend on its arguments and on the record alone, as long as it has no side effects.
  RowsByValue(const BoundExpression& expression, Cursor& cursor, Interpreter& interpreter);

  // The ascending rows whose value equals wanted, trailing blanks aside. Null when only walking the table can tell: the
  // expression fails, has another type or depends on more than its record, or what it reads has changed since.
  const Rows* find(const Value& wanted);

 private:
  bool file_rows(const BoundExpression& expression, Cursor& cursor, Interpreter& interpreter);
  bool inputs_unchanged() const;

  const Table& table_;
  const Interpreter& interpreter_;
  Dependencies dependencies_;
  Row row_count_;
  // What the fields and the variables of dependencies_ held.
  std::vector<Column> columns_;
  std::vector<std::optional<Variable>> variables_;

  bool usable_ = false;
  ValueType type_ = ValueType::Logical;
  std::unordered_map<std::string, Rows> rows_;
  Rows no_rows_;
};

}  // namespace quarn
