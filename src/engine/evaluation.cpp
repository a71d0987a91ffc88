/*
 * Evaluates condition and expression texts over a table: a text is prepared, its references are
 * resolved within a RelatedScope, and the plain result is run on the rows. Most entry points go
 * through result_of and give an empty optional on failure, while computed_column lets the failure
 * pass to the routine that called it. delete_other_rows builds on the same selection as
 * rows_kept_by_delete.
 */
#include "engine/evaluation.h"

#include "engine/executor/item_run.h"
#include "engine/executor/reference_resolver.h"
#include "engine/executor/selection.h"
#include "engine/failure.h"
#include "engine/sets/set_text.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string resolved(RelatedScope& scope, std::string_view text) {
  return ReferenceResolver(scope).resolve(prepare_set_text(scope.engine(), text, scope.linking()),
                                          scope.linking().keys);
}

// The statement names the kind of condition, copy or delete, and is the only difference in how the
// two callers' conditions are resolved and evaluated.
Rows selection(Engine& engine, const Table& table, std::string_view condition, const Linking& linking, Repeats repeats,
               std::string_view statement) {
  RelatedScope scope(engine, table, linking);
  const std::string prepared = prepare_set_text(engine, condition, linking);
  Rows rows =
      rows_meeting(scope, ReferenceResolver(scope).resolve_condition(prepared, linking.keys, statement), statement);
  // Repeats are dropped after the condition was applied. If rows 0 and 3 share a key and only row
  // 3 meets the condition, row 3 stands for that key.
  return repeats == Repeats::All ? rows : first_rows_per_key(scope, std::move(rows), linking.keys);
}

}  // namespace

std::optional<Rows> select_rows(Engine& engine, const Table& table, std::string_view condition, const Linking& linking,
                                Repeats repeats) {
  return result_of(engine, [&] { return selection(engine, table, condition, linking, repeats, "拷贝条件表达式"_gbk); });
}

std::optional<Rows> rows_kept_by_delete(Engine& engine, const Table& table, std::string_view condition,
                                        const Linking& linking) {
  return result_of(engine,
                   [&] { return selection(engine, table, condition, linking, Repeats::All, "删除条件表达式"_gbk); });
}

bool delete_other_rows(Engine& engine, Table& table, std::string_view condition, const Linking& linking) {
  const std::optional<Rows> kept = rows_kept_by_delete(engine, table, condition, linking);
  // Marking begins only once the whole condition was evaluated, so a failure leaves the table
  // unmarked. Kept rows that were already deleted stay deleted, as nothing here clears a mark.
  if (!kept) return false;
  for (const Row row : other_rows(table, *kept)) table.set_deleted(row);
  return true;
}

std::optional<std::vector<Value>> evaluate_on_rows(Engine& engine, const Table& table, std::string_view expression,
                                                   std::span<const Row> rows, const Linking& linking) {
  return result_of(engine, [&] {
    RelatedScope scope(engine, table, linking);
    const std::string plain = resolved(scope, expression);
    std::vector<Value> values;
    values.reserve(rows.size());
    try {
      // The expression is bound once and then evaluated for each row by moving the scope.
      const BoundExpression bound = scope.bind(plain);
      for (const Row row : rows) {
        // A row number past the end is treated like kNoRow. In a table of 3 records, rows 2 and 7
        // give the value on row 2 and the value on a blank record, so the results match the given
        // rows in number and order.
        scope.move_to(row < table.row_count() ? row : kNoRow);
        values.push_back(bound.value());
      }
    } catch (const Error&) {
      // One row that cannot be computed fails the whole list; values already gathered are not
      // returned.
      fail(engine, uncomputable_message(scope, plain));
    }
    return values;
  });
}

std::optional<Column> compute_column(Engine& engine, const Table& table, std::string_view expression,
                                     const Linking& linking) {
  return result_of(engine, [&] { return computed_column(engine, table, expression, linking); });
}

Column computed_column(Engine& engine, const Table& table, std::string_view expression, const Linking& linking) {
  RelatedScope scope(engine, table, linking);
  const FormulaItem item{"_computed_", "(" + resolved(scope, expression) + ")"};
  // Only undeleted rows are assigned, which is why the cells of deleted records stay empty.
  ItemRows rows{.assigned = table.undeleted_rows()};
  // The column is made aside, since table may have no room for another.
  Table aside = table.pick_columns({});
  const Assignment options{.non_finite = NonFinite::Fails};
  ItemRun(scope, aside, options, item, rows).run();
  // The table made aside began without columns, so the column of the one item is at position 0.
  return aside.column(0);
}

}  // namespace quarn
