#include "engine/functions/record_functions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/functions/rows_by_value.h"
#include "platform/language/evaluation/failures.h"
#include "platform/language/registry.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Up to this distance, walking is quicker than filing the whole table.
constexpr std::int64_t kLongestWalk = 16;

Cursor& cursor_named(Scope& scope, std::string_view alias) {
  if (Cursor* cursor = scope.find(trim(alias))) return *cursor;
  throw language::unknown_alias(alias);
}

// An expression that is compared with a value on many records of one table.
class RecordTest {
 public:
  RecordTest(const Call& call, Cursor& cursor, std::string_view expression)
      : cursor_(cursor.shared_from_this()),
        interpreter_(call.interpreter()),
        expression_(bind_on(call, cursor, expression)) {}

  Cursor& cursor() const { return *cursor_; }
  Value value() const { return expression_.value(); }

  // As RowsByValue::find.
  const Rows* rows_with(const Value& wanted) {
    if (!index_) index_.emplace(expression_, *cursor_, interpreter_);
    return index_->find(wanted);
  }

  // Moves the cursor. Without exact comparison, a text need only begin with the wanted one.
  bool holds_at(Row row, const Value& wanted, bool exact) const {
    cursor_->move_to(row);
    const Value found = expression_.value();
    if (!exact && found.is_text()) return begins_with(found.text(), trim_right(wanted.text()));
    return compare_values(found, wanted, Collation::Bytes) == 0;
  }

 private:
  static BoundExpression bind_on(const Call& call, Cursor& cursor, std::string_view expression) {
    const BorrowedSelection selection(call.scope(), cursor);
    return call.bind(expression);
  }

  std::shared_ptr<Cursor> cursor_;
  Interpreter& interpreter_;
  BoundExpression expression_;
  std::optional<RowsByValue> index_;
};

bool 范围(Scope& scope, const Decimal& first, const Decimal& last) {
  const Cursor* cursor = scope.selected();
  const Decimal number = cursor ? std::min(cursor->row(), cursor->table().row_count()) + 1 : 0;
  return first <= number && number <= last;
}

Value 记录集记录个数(Scope& scope, std::string_view alias) {
  if (!is_blank(alias)) return cursor_named(scope, alias).table().row_count();
  if (!scope.selected()) return 0;
  // An editor's current record, taken as a table of its own, carries the number of rows that the editor shows.
  const Table& table = scope.selected()->table();
  const std::optional<std::size_t> total = table.row_count() == 1 ? table.find("_总_数0503"_gbk) : std::nullopt;
  return total ? table.value(0, *total) : table.row_count();
}

std::size_t 统计记录集中表达式值为某值的个数(Call& call, const Value& wanted, std::string_view expression) {
  RecordTest& test = call.cached({1}, [&] {
    Cursor& cursor = cursor_named(call.scope(), expression.substr(0, find_text(expression, ".")));
    return RecordTest(call, cursor, expression);
  });
  const bool exact = call.scope().comparison().exact || !wanted.is_text();
  const BorrowedSelection selection(call.scope(), test.cursor());
  if (const Rows* rows = exact ? test.rows_with(wanted) : nullptr) return rows->size();
  const Excursion excursion(test.cursor());
  std::size_t count = 0;
  for (Row row = 0; row < test.cursor().table().row_count(); ++row) count += test.holds_at(row, wanted, exact);
  return count;
}

// The row next to start, up to distance rows away, on which test has the wanted value; else start.
Row nearest_match(RecordTest& test, const Value& wanted, Row start, std::int64_t distance) {
  if (const Rows* rows = std::abs(distance) > kLongestWalk ? test.rows_with(wanted) : nullptr) {
    const auto [before, after] = std::ranges::equal_range(*rows, start);
    if (distance > 0) return after != rows->end() && *after - start <= distance ? *after : start;
    return before != rows->begin() && start - before[-1] <= -distance ? before[-1] : start;
  }
  const std::int64_t last_row = test.cursor().table().row_count() - 1;
  const Row end = std::clamp<std::int64_t>(start + distance, 0, last_row);
  for (Row row = start; row != end;) {
    row = distance > 0 ? row + 1 : row - 1;
    if (test.holds_at(row, wanted, true)) return row;
  }
  return start;
}

// Where the arguments of 相隔N个记录后的字段表达式值 lead from start, on which cursor stands.
Row row_at_distance(Call& call, Cursor& cursor, Row start) {
  const std::int64_t count = cursor.table().row_count();
  const std::int64_t distance = std::clamp(call.integer(1), -count, count);
  if (!call.flag(2)) return start + distance < count ? std::max<std::int64_t>(start + distance, 0) : kNoRow;
  RecordTest& test = call.cached({2}, [&] { return RecordTest(call, cursor, call.text(2)); });
  return nearest_match(test, call.flag(3) ? call.expression(3)->value() : test.value(), start, distance);
}

Value 相隔N个记录后的字段表达式值(Call& call) {
  Cursor* cursor = call.scope().selected();
  if (!cursor) return true;
  const Excursion excursion(*cursor);
  if (const Row count = cursor->table().row_count(); count > 0) {
    cursor->move_to(std::min(cursor->row(), count - 1));
    cursor->move_to(row_at_distance(call, *cursor, cursor->row()));
  }
  return call.expression(0)->value();
}

}  // namespace

void register_record_functions(Registry& functions) {
  const auto in_range = [](Call& call, const Decimal& first, const Decimal& last) {
    return 范围(call.scope(), first, last);
  };
  functions.add("范围"_gbk, in_range).reading_other_rows();

  const auto count_all = [](Call& call, std::optional<std::string_view> alias) {
    return 记录集记录个数(call.scope(), alias.value_or(""));
  };
  functions.add("记录集记录个数"_gbk, count_all).reading_other_rows().with_unevaluated_list();

  const auto count_equal = [](Call& call, const Value& wanted, std::string_view expression) {
    return 统计记录集中表达式值为某值的个数(call, wanted, expression);
  };
  functions.add("统计记录集中表达式值为某值的个数"_gbk, count_equal).reading_other_rows().evaluating_texts();

  const auto at_distance = [](Call& call) { return 相隔N个记录后的字段表达式值(call); };
  functions.add("相隔N个记录后的字段表达式值"_gbk, at_distance)
      .reading_other_rows()
      .with_unevaluated({0, 2, 3})
      .evaluating_texts();
}

}  // namespace quarn
