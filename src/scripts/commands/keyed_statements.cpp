/*
 * Runs one statement whose arguments are held in interpreter variables. run_keyed_statement makes
 * a blank statement of the kind, fills its keys and passes it to the run overload for the type
 * that it holds, which translates it into an engine call. File failures gathered during that call
 * are thrown together after it.
 */
#include "scripts/commands/keyed_statements.h"

#include <utility>

#include "core/context.h"
#include "engine/formula_runs.h"
#include "platform/language/interpreter.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "queries/outprint.h"
#include "scripts/commands/file_operation.h"
#include "scripts/deduction/deduct.h"
#include "scripts/format/keys.h"

namespace quarn {
namespace {

void run(Engine& engine, const AppendStatement& append) {
  appdbf(engine, append.table,
         {.record_set = append.record_set,
          .formulas = append.formulas,
          .fields = append.fields,
          .merge_fields = append.merge_fields,
          .total_by_key = append.total_by_key,
          .log = true});
}

// A blank range becomes the condition .t., which holds for each record, so leaving it out means
// the whole table.
void run(Engine& engine, const CalculationStatement& calculation) {
  tjjs(engine, calculation.table,
       {.formulas = calculation.formulas,
        .condition = is_blank(calculation.range) ? ".t." : calculation.range,
        .repeats = calculation.first_per_key ? Repeats::FirstPerKey : Repeats::All,
        .condition_keys = calculation.range_keys,
        .formula_keys = calculation.formula_keys,
        .log = CalculationLog::WithTableName,
        .automatic = AutoFormulas::Dependent},
       calculation.output);
}

// An earlier failure must neither pass for one of this query, nor be forgotten.
void run(Engine& engine, const QuerySettings& query) {
  bool& executeready = engine.context().executeready;
  const bool ready_before = std::exchange(executeready, true);
  outprint(engine, query);
  // A flag that was false before stays false even if this query leaves it true.
  executeready = executeready && ready_before;
}

void run(Engine& engine, const DeductionStatement& deduction) { deduct(engine, deduction); }
void run(Engine& engine, const SortedTotals& totals) { sorttotalsjk(engine, totals); }
void run(Engine& engine, const FileStatement& file) { fileoperate(engine.context(), file); }

}  // namespace

void run_keyed_statement(Engine& engine, StatementKind kind) {
  KeyedStatement statement = blank_statement(kind).value();
  // All keys are evaluated before the command starts, so one that was never set throws before any
  // table is touched.
  for (const StatementKey& key : keys_of(statement)) key.set(engine.context().interpreter.evaluate(key.name));
  // A file that the statement could not open or write is the statement's error, on which the run asks whether to stop.
  const FileFailures failures(engine);
  std::visit([&](const auto& held) { run(engine, held); }, statement);
  if (!failures.texts().empty()) throw Error(ErrorCode::FileInUse, join(failures.texts(), "\n"));
}

}  // namespace quarn
