// Appending a record set to a table file: appdbf.
#include "core/accessory/accessory_format.h"
#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "core/tables/table_access.h"
#include "core/tables/table_files.h"
#include "core/text/marks.h"
#include "engine/failure.h"
#include "engine/formula_runs.h"
#include "engine/grouping.h"
#include "engine/record_sets.h"
#include "engine/runs/run_table.h"
#include "engine/sets/group_totals.h"
#include "engine/table_union.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Appends the records of a record set or table to a table file. appdbf locks and reads the target,
// fetches the source, computes formulas on a staged copy, appends it, runs the automatic formulas
// on the new rows, totals by key if asked, and saves. All of this happens in the memory of one
// RunTable, so a source that names the target itself is taken from there. A failure that is thrown
// before the save leaves the file unwritten; a stop by the user writes what has been appended.
Table records_of(Engine& engine, RunTable& target, const std::string& record_set) {
  if (contains(record_set, "<<")) return or_fail(evaluate_record_set(engine, record_set));
  if (target.is_named(record_set)) return target.table();
  return read_table_or_snapshot(engine.context(), record_set).table;
}

// The records to append, with the fields of both tables when there are formulas, which see them all.
Table staged_records(const Table& target, Table records, const Appending& appending) {
  if (is_blank(appending.formulas)) return records;
  // pick({}) takes no records, just the target's fields, so the union holds the new records alone.
  return app_union(target.pick({}), records, Columns::Merge);
}

void compute_formulas(Engine& engine, Table& staged, const Appending& appending) {
  if (is_blank(appending.formulas)) return;
  const CalculationLog log = appending.log ? CalculationLog::WithoutTableName : CalculationLog::None;
  // The staged records are not a file, hence the empty path, and ".t." takes in all of them.
  calculate_fields(engine, staged, Path(), {.formulas = appending.formulas, .condition = ".t.", .log = log});
}

Table with_listed_fields(Context& context, const Table& records, std::string_view list) {
  const bool excludes = take_mark(list, '\\');
  if (is_blank(list)) return records;
  if (excludes) screendisp(context, "不予追加字段值的字段为："_gbk + std::string(list));

  // With fields a, b and c, the list "a,b" builds a table of a and b, and "\b" drops b from a
  // copy. Names to exclude that the table lacks are passed over.
  Table result = excludes ? records : records.pick_columns({});
  for (const std::string_view item : split(list, ",")) {
    const std::string_view name = trim(item);
    if (!excludes && !name.empty()) put_column(result, records.column(name));
    if (excludes && result.find(name)) result.drop_column(result.index_of(name));
  }
  return result;
}

// Gives the rows of table that the records became.
Rows append_records(Context& context, Table& table, const Table& staged, const Appending& appending) {
  const Table records = with_listed_fields(context, staged, trim(appending.fields));
  // The numbers must be taken before table grows. With 10 records in table and the second of three
  // new ones deleted, the rows 0 and 2 become 10 and 12; this relies on deleted records being
  // appended too.
  Rows added = records.undeleted_rows();
  for (Row& row : added) row += table.row_count();
  if (appending.merge_fields) {
    table = app_union(table, records, Columns::Merge);
  } else {
    table.append_records(records);
  }
  return added;
}

void total_by_element_key(Engine& engine, Table& table, std::string_view record_set) {
  // A table without the key field is left as it is.
  const auto key = table.find(engine.context().settings.jbxx_key);
  if (!key) return;
  try {
    table = grouptotal(table, table.column(*key), GroupOrder::FirstAppearance);
  } catch (const Error&) {
    // The message names the record set instead of passing on the Error; Failed then ends the run
    // before the save.
    errtotaljlj(engine, record_set);
    throw Failed();
  }
}

}  // namespace

bool appdbf(Engine& engine, std::string_view table_name, const Appending& appending) {
  return completes(engine, [&] {
    Context& context = engine.context();
    RunTable target(engine, table_name, RunTable::Use::Change, "不存在文件:"_gbk);
    // save needs the lock, so a run that could not write ends before any work.
    target.require_lock();
    Table& table = target.table();

    Table records = records_of(engine, target, appending.record_set);
    // The count must be told here, since records is moved from below.
    if (appending.log) {
      screendisp(context, "数据表:"_gbk + target.file().text() + "被追加自记录集(数据表)"_gbk + appending.record_set +
                              "的"_gbk + std::to_string(records.row_count()) + "个记录"_gbk + kCrLf);
    }
    Table staged = staged_records(table, std::move(records), appending);
    const Accessory accessory = loadformula(fhreadaccessory(context, table_name)).accessory;
    target.keeping_on_stop([&] {
      // Should the user stop the run in the formulas, the records are appended as far as these have computed them, as
      // a failure of the formulas leaves them and as the screen log has told it.
      try {
        // What the formulas report as their result is not used: an item that did not complete does
        // not keep the records from being appended.
        compute_formulas(engine, staged, appending);
      } catch (const Aborted&) {
        // After a stop the automatic formulas and the totals are skipped. The rethrown stop makes
        // keeping_on_stop write the table.
        append_records(context, table, staged, appending);
        throw;
      }
      const Rows added = append_records(context, table, staged, appending);
      tjjstosjkautoformula(engine, table, target.file(), accessory, AutoFormulas::All, {}, added);
      // Totalling comes last because it replaces the table, after which the row numbers in added
      // would no longer fit.
      if (appending.total_by_key) total_by_element_key(engine, table, appending.record_set);
    });
    target.save();
  });
}

}  // namespace quarn
