/*
 * Applies one numbered pass of deductions or supplements, from a source table of dues to a target
 * table, and writes both back together. deduct locks and reads the tables, computed_pass works on
 * copies of them, and write_both stores the results once everything is computed. Within the pass,
 * the chosen source rows become claims, limits are looked up for them in the target, and a
 * DeductionPass applies them one after another. deduction_statement_of builds the statement from
 * three texts instead.
 */
#include "scripts/deduction/deduct.h"

#include <algorithm>

#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "engine/by_name/arguments.h"
#include "engine/evaluation.h"
#include "engine/scoped_entry.h"
#include "platform/table/key_index.h"
#include "platform/table/table_store.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/deduction/deduction_pass.h"
#include "scripts/translator/program_support.h"

namespace quarn {
namespace {

// A table file that nobody else can use for the time of the pass. Record sets that name it read it as it was.
class HeldTable {
 public:
  HeldTable(Engine& engine, const Path& file)
      : tables_(engine.context().tables),
        file_(file),
        lock_(engine.context().locks.acquire(file, Access::Exclusive)),
        as_read_(tables_.read(file, &lock_)),
        stand_in_(engine.stand_ins, {file, &as_read_}) {}

  const Table& as_read() const { return as_read_; }
  // The rewriting of the table with its new records.
  TableRewrite rewrite(const Table& table) const { return {file_, table, &lock_}; }

 private:
  TableStore& tables_;
  Path file_;
  FileLock lock_;
  Table as_read_;
  ScopedEntry<TableStandIn> stand_in_;
};

std::string heading(const DeductionStatement& statement) {
  return "<<" + statement.target_table + ">>(" + statement.target_range + ")." + statement.expression + "<=<<" +
         statement.source_table + ">>(" + statement.source_range + ")." + std::to_string(statement.pass) +
         (statement.mode == DeductionMode::Deduct ? "扣减操作"_gbk : "补加"_gbk);
}

std::string description(const DeductionStatement& statement, const DeductionRule& rule) {
  std::string text = justmyfilename(mydefaultext(statement.target_table, "dbf")) + "|" + rule.amount_field + "|" +
                     statement.target_range + "|";
  if (!Decimal::parse_prefix(rule.result_limit).is_zero()) text += "留底额="_gbk + rule.result_limit;
  if (!Decimal::parse_prefix(rule.amount_per_run).is_zero()) text += "次处理额="_gbk + rule.amount_per_run;
  return text;
}

// Counts the rows with an applied amount other than zero, as in 2/5 for two rows out of five, and
// then shows the column totals as due minus applied equals balance, as in 300-250=50. The balance
// is read from its column, so compute_balances has to run first.
std::string summary(DeductionMode mode, const Table& rows, const DueColumns& columns) {
  const auto total = [&](std::size_t column) {
    return column_total(rows.column(column)).text(rows.field(column).standard().decimals);
  };
  const auto has_applied = [&](Row row) { return !rows.column(columns.applied).number(row).is_zero(); };
  return std::to_string(std::ranges::count_if(rows.all_rows(), has_applied)) + "/" + std::to_string(rows.row_count()) +
         "个记录"_gbk + kCrLf + " 本次"_gbk + (mode == DeductionMode::Deduct ? "扣"_gbk : "补"_gbk) +
         "款应处理额:"_gbk + total(columns.due) + "-本次处理额:"_gbk + total(columns.applied) + "=待处理余额:"_gbk +
         total(columns.balance) + kCrLf + kCrLf;
}

// table_name is what messages call the table.
Rows rows_in_range(Engine& engine, const Table& table, const std::string& table_name, const std::string& range) {
  if (is_blank(range)) return table.undeleted_rows();
  std::optional<Rows> rows = select_rows(engine, table, range, {.table_name = table_name});
  if (!rows) throw uncomputable(range);
  // Deleted records are dropped here too, so that a written range and a blank one both give
  // undeleted rows only.
  std::erase_if(*rows, [&](Row row) { return table.deleted(row); });
  return std::move(*rows);
}

// Gives one amount for each row, in the order of rows, and callers match the two by index. A value
// that is not a finite number fails the whole statement instead of counting as zero.
std::vector<Decimal> amounts_on(Engine& engine, const Table& table, const std::string& table_name,
                                const std::string& expression, const Rows& rows) {
  const std::optional<std::vector<Value>> values =
      evaluate_on_rows(engine, table, expression, rows, {.table_name = table_name});
  if (!values) throw uncomputable(expression);
  std::vector<Decimal> amounts;
  for (const Value& value : *values) {
    if (!value.is_number() || !value.number().finite()) throw uncomputable(expression);
    amounts.push_back(value.number());
  }
  return amounts;
}

// For each row, the first eligible record with its key. Hashing the few rows is faster than hashing the many records.
Rows first_records(const Column& row_keys, const Column& record_keys, const Rows& eligible) {
  // Take rows with the keys A, B, A and eligible records 0, 1, 2 with the keys B, A, A. Record 0
  // goes to row 1, record 1 to row 0, and record 2 is passed over because row 0 has its record.
  // Row 2 gets nothing in this loop, and the last step copies record 1 to it from row 0, the first
  // row with its key.
  const KeyIndex row_index(row_keys);
  const Rows row_of_record = row_index.partners(record_keys);
  Rows records(row_keys.size(), kNoRow);
  for (const Row record : eligible) {
    const Row row = row_of_record[record];
    if (row != kNoRow && records[row] == kNoRow) records[row] = record;
  }
  const Rows first_row_of_key = row_index.partners(row_keys);
  for (Row row = 0; row < records.size(); ++row) records[row] = records[first_row_of_key[row]];
  return records;
}

// The limit is read from the record that a formula would relate to the row; without such a record there is none.
void find_limits(Engine& engine, const std::string& limit, const Table& target, const std::string& target_name,
                 const Rows& eligible, const Table& rows, std::vector<Claim>& claims) {
  const std::string& link = "关联"_gbk;
  // The link field serves only if both tables have it; otherwise the key field named in the
  // settings is used.
  const std::string& key = target.find(link) && rows.find(link) ? link : engine.context().settings.jbxx_key;
  const Rows record_of_row = first_records(rows.column(key), target.column(key), eligible);
  // related and records grow in step, so limits[i] belongs to related[i]. A record appears more
  // than once when several claims share a key. The pointers stay valid because claims is not
  // resized here.
  std::vector<Claim*> related;
  Rows records;
  for (Claim& claim : claims) {
    const Row record = record_of_row[claim.row];
    if (record == kNoRow) continue;
    related.push_back(&claim);
    records.push_back(record);
  }
  const std::vector<Decimal> limits = amounts_on(engine, target, target_name, limit, records);
  for (std::size_t i = 0; i < related.size(); ++i) related[i]->limit = limits[i];
}

// rows are those of the source table that is named source_name.
std::vector<Claim> claims_of(Engine& engine, const Table& rows, const std::string& source_name, const std::string& range,
                             const std::string& per_run) {
  const Rows chosen = rows_in_range(engine, rows, source_name, range);
  // Without an expression for the amount per run, each claim gets a default Decimal.
  std::vector<Decimal> amounts(chosen.size());
  if (!is_blank(per_run)) amounts = amounts_on(engine, rows, source_name, per_run, chosen);
  std::vector<Claim> claims;
  for (std::size_t i = 0; i < chosen.size(); ++i) claims.push_back({.row = chosen[i], .per_run = amounts[i]});
  return claims;
}

struct PassOutcome {
  Table target;
  Table dues;
  std::string summary;
};

// Both tables are taken by value, so the pass changes copies and the held tables remain as they
// were read, which write_both needs for its comparison.
PassOutcome computed_pass(Engine& engine, const DeductionStatement& statement, Table target, Table dues) {
  const DeductionRule rule = DeductionRule::parse(statement.expression);
  // A pass number below 1 counts as the first pass.
  const int number = std::max(statement.pass, 1);
  const DueColumns columns = complete_due_columns(dues);
  // The records are chosen before any claim is applied, so amounts that the pass changes do not
  // alter which records are eligible.
  const Rows eligible = rows_in_range(engine, target, statement.target_table, statement.target_range);
  Table rows = rows_of_pass(dues, columns, number);
  std::vector<Claim> claims =
      claims_of(engine, rows, statement.source_table, statement.source_range, rule.amount_per_run);
  if (!is_blank(rule.result_limit)) {
    find_limits(engine, rule.result_limit, target, statement.target_table, eligible, rows, claims);
  }

  // This comes after the claims and limits, whose expressions are thus evaluated on the rows as
  // rows_of_pass gave them.
  open_pass(rows, columns, number, description(statement, rule));
  // The pass works directly on target and rows, so both must outlive it, and they hold its results
  // once the loop is done.
  DeductionPass pass(statement.mode, rule, engine.context().settings.jbxx_key, target, eligible, rows, columns);
  for (const Claim& claim : claims) pass.apply(claim);
  compute_balances(rows, columns);
  return {target, with_pass(dues, columns, number, rows), summary(statement.mode, rows, columns)};
}

// One set, so that no failure or crash leaves the dues of this pass beside a target without them.
void write_both(TableStore& tables, const HeldTable& target, const HeldTable& source, const PassOutcome& outcome) {
  std::vector<TableRewrite> rewrites{source.rewrite(outcome.dues)};
  // The dues are written in any case, but a target that the pass did not change, for instance
  // because no claim found a record, is left out of the set.
  if (outcome.target != target.as_read()) rewrites.push_back(target.rewrite(outcome.target));
  tables.rewrite_together(rewrites);
}

struct TableSpecification {
  std::string table;
  std::string detail;
  std::string range;
};

// With "<<gz>>.2", chr(1) and "bm=1", the table is gz, the detail 2 and the range bm=1. Without
// chr(1) the range is empty, which rows_in_range later takes as all undeleted records.
TableSpecification specification_of(std::string_view text) {
  const std::string_view range = take_after_mark(text, '\x01').value_or("");
  const std::size_t end = find_text(text, ">>.");
  if (!text.starts_with("<<") || end == kNotFound)
    throw Error(ErrorCode::BadArgument, "扣补处理的参数应写为<<数据表>>.内容:"_gbk + std::string(text));
  return {std::string(text.substr(2, end - 2)), std::string(text.substr(end + 3)), std::string(range)};
}

}  // namespace

void deduct(Engine& engine, const DeductionStatement& statement) {
  Context& context = engine.context();
  screendisp(context, heading(statement));
  const Path target_file = context.tables.locate(statement.target_table);
  if (!context.tables.exists(target_file))
    return engine.report("不存在文件:"_gbk + mydefaultext(statement.target_table, "dbf"));
  // The source is held and checked before the target is locked, so an unsuitable source is
  // reported without touching the target. Both locks then last until the function returns, so
  // nobody can change a table between its reading and its rewriting.
  HeldTable source(engine, context.tables.locate(statement.source_table));
  if (!holds_dues(source.as_read()))
    return engine.report(statement.source_table + "不是应扣或应补数据表！无法处理，按任意键退出"_gbk);
  HeldTable target(engine, target_file);

  const PassOutcome outcome = computed_pass(engine, statement, target.as_read(), source.as_read());
  poll_long_run(context);
  // Nothing has been written up to here, so an exception from any earlier step leaves both files
  // as they were.
  write_both(context.tables, target, source, outcome);
  screendisp(context, outcome.summary);
}

DeductionStatement deduction_statement_of(std::string_view target, std::string_view source, std::string_view mode) {
  const TableSpecification to = specification_of(target);
  const TableSpecification from = specification_of(source);
  // Any mode without one of these marks is a deduction, an empty one included.
  const bool supplements = contains(mode, "+") || contains(mode, "补"_gbk);
  return {.mode = supplements ? DeductionMode::Supplement : DeductionMode::Deduct,
          .target_table = to.table,
          .target_range = to.range,
          .expression = to.detail,
          .source_table = from.table,
          .source_range = from.range,
          .pass = static_cast<int>(Decimal::parse_prefix(from.detail).to_int())};
}

}  // namespace quarn
