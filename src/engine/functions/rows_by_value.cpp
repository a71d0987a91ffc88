#include "engine/functions/rows_by_value.h"

#include <algorithm>

#include "platform/language/interpreter.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// The same for equal values of one type.
std::string key_of(const Value& value) {
  if (value.is_text()) return std::string(trim_right(value.text()));
  if (!value.is_number()) return value.display_text();
  const Decimal number = value.number().normalized();
  return number.text(number.scale());
}

bool reads_own_record_only(const Dependencies& dependencies, const Cursor& cursor) {
  const Dependencies::KnownCalls& known = dependencies.known_calls;
  const bool calls_only_plain_functions =
      dependencies.unknown_calls ? !known.other_rows && !known.side_effects && !known.varies
                                 : !dependencies.other_rows && !dependencies.side_effects && !dependencies.varies;
  const auto on_record = [&](const FieldUse& field) {
    return field.cursor == &cursor || field.cursor->moves_with(cursor);
  };
  return calls_only_plain_functions && std::ranges::all_of(dependencies.fields, on_record);
}

}  // namespace

RowsByValue::RowsByValue(const BoundExpression& expression, Cursor& cursor, Interpreter& interpreter)
    : table_(cursor.table()),
      interpreter_(interpreter),
      dependencies_(expression.dependencies()),
      row_count_(table_.row_count()) {
  usable_ = reads_own_record_only(dependencies_, cursor) && file_rows(expression, cursor, interpreter);
  if (!usable_) return;
  for (const FieldUse& field : dependencies_.fields) columns_.push_back(field.cursor->table().column(field.column));
  for (const std::string& name : dependencies_.other_names) variables_.push_back(interpreter.variable(name));
}

bool RowsByValue::file_rows(const BoundExpression& expression, Cursor& cursor, Interpreter& interpreter) {
  const Excursion excursion(cursor);
  // A custom function that turns out to change something must run on every call, as written.
  const std::optional<SideEffectBan> ban =
      dependencies_.unknown_calls ? std::optional<SideEffectBan>(std::in_place, interpreter) : std::nullopt;
  try {
    for (Row row = 0; row < row_count_; ++row) {
      cursor.move_to(row);
      const Value value = expression.value();
      if (row > 0 && value.type() != type_) return false;
      type_ = value.type();
      rows_[key_of(value)].push_back(row);
    }
  } catch (const Error&) {
    return false;  // The caller's walk raises it again, if it reaches that record.
  }
  return true;
}

bool RowsByValue::inputs_unchanged() const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const FieldUse& field = dependencies_.fields[i];
    if (columns_[i] != field.cursor->table().column(field.column)) return false;
  }
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    if (variables_[i] != interpreter_.variable(dependencies_.other_names[i])) return false;
  }
  return row_count_ == table_.row_count();
}

const Rows* RowsByValue::find(const Value& wanted) {
  // What has changed once is likely to change with every record, and filing anew costs more than walking.
  usable_ = usable_ && inputs_unchanged();
  if (!usable_ || wanted.type() != type_) return nullptr;
  const auto found = rows_.find(key_of(wanted));
  return found != rows_.end() ? &found->second : &no_rows_;
}

}  // namespace quarn
