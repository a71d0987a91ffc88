// Field calculation: calculate_fields and tjjs.
#include "core/accessory/accessory_format.h"
#include "core/screen_log.h"
#include "core/tables/table_files.h"
#include "core/text/scanning.h"
#include "engine/assignment.h"
#include "engine/failure.h"
#include "engine/formula_runs.h"
#include "engine/runs/output.h"
#include "engine/runs/run_table.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Computes fields of a table from a list of formulas, one item after the other, and then runs the
// automatic formulas that follow from them. calculate_fields does this on a table in memory; tjjs
// opens the table file around it and either saves it in place or writes the records to another
// output. The rows selected by the items decide both where the automatic formulas apply and what a
// separate output receives. Blank items are dropped, and a list without any formula still makes a
// selection.
std::vector<std::string> items_of(std::string_view formulas) {
  std::vector<std::string> items;
  for (const std::string_view item : split_top_level(formulas)) {
    if (!is_blank(item)) items.emplace_back(item);
  }
  return items;
}

// Goes by the text of the condition and does not evaluate it: one that happens to hold everywhere
// does not count. With FirstPerKey even ".t." leaves records out.
bool selects_all(const FieldCalculation& calculation) {
  const std::string_view condition = trim(calculation.condition);
  return calculation.repeats == Repeats::All && (condition.empty() || equal_ignoring_case(condition, ".t."));
}

void log_heading(Context& context, const Path& table_file, const FieldCalculation& calculation) {
  const bool names_table = calculation.log == CalculationLog::WithTableName;
  const bool first_only = calculation.repeats == Repeats::FirstPerKey;
  screendisp(context, (names_table ? "数据表:"_gbk + table_file.text() : " ") + "   计算公式:"_gbk +
                          calculation.formulas + kCrLf + "  关联表达式:(1)表与计算范围中的是："_gbk +
                          shown_keys(calculation.condition_keys.value_or("")) + "(2)表与计算公式中的是："_gbk +
                          shown_keys(calculation.formula_keys) + kCrLf + "  条件范围:"_gbk +
                          (first_only ? "（若有重复的记录只处理第一个）"_gbk : "") + calculation.condition + kCrLf);
}

Calculated compute_items(Engine& engine, Table& table, const Path& table_file, const FieldCalculation& calculation,
                         std::vector<std::string> items) {
  // An empty list still selects the records, for the output.
  if (items.empty()) items.emplace_back();
  // Several items under a real condition share the rows of the first. With the condition x>1 and
  // the formulas "x=0,y=1", selecting anew for y would miss the records whose x has just become 0.
  const bool keeps_selection = items.size() > 1 && !selects_all(calculation);
  Assignment assignment{.condition = calculation.condition,
                        .linking = {.keys = calculation.formula_keys, .table_name = table_file.text()},
                        .condition_keys = calculation.condition_keys,
                        .repeats = calculation.repeats,
                        .selecting = keeps_selection || items.front().empty() ? Selecting::Once : Selecting::PerItem,
                        .log = calculation.log != CalculationLog::None};
  Calculated result{.completed = true};
  for (std::string& item : items) {
    assignment.formulas = std::move(item);
    Assigned assigned = assign_formulas(engine, table, assignment);
    // Two different answers: if three items end as true, false, true, last_completed is true and
    // completed is false.
    result.last_completed = assigned.completed;
    result.completed = result.completed && assigned.completed;
    if (!result.rows) result.rows = std::move(assigned.rows);
    if (!keeps_selection) continue;
    // Without rows from the first item there is nothing to hand on, and the next one would make a
    // selection of its own.
    if (!result.rows) break;
    assignment.rows = result.rows;
  }
  return result;
}

}  // namespace

std::string shown_keys(const std::string& key_pair) { return is_blank(key_pair) ? "(默认)"_gbk : key_pair; }

Calculated calculate_fields(Engine& engine, Table& table, const Path& table_file, const FieldCalculation& calculation,
                            const Accessory& accessory) {
  const ScopedEntry stand_in(engine.stand_ins, TableStandIn{table_file, &table});
  if (calculation.log != CalculationLog::None) log_heading(engine.context(), table_file, calculation);
  const std::vector<std::string> items = items_of(calculation.formulas);
  Calculated result = compute_items(engine, table, table_file, calculation, items);

  // Where all records are concerned no rows are passed on, which lifts the limit for the automatic
  // formulas. Otherwise they get the selected rows, and are not run at all when there was no
  // selection.
  const bool on_all = calculation.automatic == AutoFormulas::All || selects_all(calculation);
  if (!items.empty() && (on_all || result.rows)) {
    tjjstosjkautoformula(engine, table, table_file, accessory, calculation.automatic, {{calculation.formulas}},
                         on_all ? std::nullopt : result.rows);
  }
  return result;
}

bool tjjs(Engine& engine, std::string_view table_name, const FieldCalculation& calculation, std::string_view output,
          const std::optional<Accessory>& accessory) {
  const auto run = [&] {
    Context& context = engine.context();
    // The files are compared, not the names, so an output that spells the table's own name
    // differently also counts as in place.
    const bool in_place =
        is_blank(output) || same_file(context.files, context.tables.locate(output), context.tables.locate(table_name));
    RunTable source(engine, table_name, in_place ? RunTable::Use::Change : RunTable::Use::Read, "不存在文件:"_gbk);
    if (in_place) source.require_lock();
    // Of a table without accessory information, this is the end mark alone.
    const std::string stored = accessory ? "" : fhreadaccessory(context, table_name);
    // When the table is only read there is no lock, and a stop then writes nothing back.
    const Calculated calculated = source.keeping_on_stop([&] {
      return calculate_fields(engine, source.table(), source.file(), calculation,
                              accessory ? *accessory : loadformula(stored).accessory);
    });
    if (in_place) {
      // Saves what was computed even if an item did not complete; the caller learns of that from
      // the returned value.
      source.save();
    } else if (calculated.last_completed && calculated.rows) {
      const bool several = items_of(calculation.formulas).size() > 1;
      // A single formula outputs just the records it selected. With several, all undeleted records
      // go out, whether selected or not.
      const Table records = source.table().pick(several ? source.table().undeleted_rows() : *calculated.rows);
      // Accessory information handed in by the caller leaves stored empty, so it is not written to
      // the output.
      write_output(engine, records, output, stored.size() > 1 ? std::optional(stored) : std::nullopt);
      if (calculation.log != CalculationLog::None)
        screendisp(context, "   生成新数据表为:"_gbk + std::string(output) + kCrLf);
    }
    return calculated.completed;
  };
  // A failure that was thrown gives no value at all and counts as not completed.
  return result_of(engine, run).value_or(false);
}

}  // namespace quarn
