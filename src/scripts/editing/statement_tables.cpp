/*
 * Tries out what the user has typed into a statement dialog, and returns tables or reports why
 * there is none. Expressions, ranges and output lists pass through expanded before the engine sees
 * them, so in-script definitions work in them; plain table names do not. in_range builds an
 * expression and hands it to record_set, which expands and evaluates it.
 */
#include "scripts/editing/statement_tables.h"

#include "core/context.h"
#include "core/tables/table_access.h"
#include "core/tables/temp_names.h"
#include "core/text/lists.h"
#include "engine/expression_list.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/element_fields.h"

namespace quarn {
namespace {

// Without the "*" that keeps an item from being totalled.
std::string bare_items(std::string_view list) {
  // The star is dropped even behind leading blanks: " *a" becomes "a", while an item without one
  // keeps its blanks.
  std::vector<std::string> items = strtodim(list);
  for (std::string& item : items) {
    if (trim_left(item).starts_with('*')) item = std::string(trim_left(item).substr(1));
  }
  return dimtostr(items);
}

}  // namespace

bool StatementTables::comboanalyzefile(std::string_view name) const {
  if (name.empty()) return false;
  // The structure is enough to tell whether the table can be read, so the records are not asked
  // for.
  if (checkdbfeditform(engine_.context(), name, {.extent = TableExtent::StructureOnly})) return true;
  engine_.report("文件"_gbk + justfulldbfname(engine_.context(), name) + "不存在或无法打开"_gbk);
  return false;
}

std::optional<Table> StatementTables::checkcombo1commentdbf(std::string_view name) const {
  if (const auto readable = checkdbfeditform(engine_.context(), name)) return readable->table;
  engine_.report("无法打开文件:"_gbk + justfulldbfname(engine_.context(), name));
  return std::nullopt;
}

std::optional<Table> StatementTables::record_set(std::string_view expression, std::string_view failure) const {
  std::optional<Table> table = evaluate_record_set(engine_, expanded(expression));
  // An empty failure text adds no message here, as with in_range, which passes none.
  if (!table && !failure.empty()) engine_.report(failure);
  return table;
}

std::optional<Table> StatementTables::first_record_set(std::string_view text) const {
  // The text may hold more than a record set, so it is searched for one instead of being evaluated
  // as a whole.
  std::optional<Table> table = parsejlj(engine_, expanded(text));
  if (!table) engine_.report("计算公式内无法析出记录集"_gbk);
  return table;
}

std::optional<Table> StatementTables::in_range(const Table& table, std::string_view range) const {
  if (is_blank(range)) return table;
  // An expression can name a table only by its file, so the table is stored as a temporary one
  // first. A range a>1 then becomes <<path>>(a>1).
  const Path stored = engine_.context().tables.locate(store_temp_table(engine_.context(), table));
  return record_set("<<" + stored.text() + ">>(" + std::string(range) + ")");
}

Table StatementTables::with_output_items(const Table& table, std::string_view list) const {
  if (is_blank(list)) return table;
  // Definitions are expanded before the stars go, so a star that an expansion brings in is removed
  // too.
  const std::string items = addxmjqdjh(engine_.context().settings, table, bare_items(expanded(list)));
  const std::optional<ListTable> listed = strtosjk(engine_, table, items, {.columns = ListColumns::AllAndItems});
  return listed ? listed->table : table;
}

std::string StatementTables::expanded(std::string_view text) const {
  // A text typed over several lines becomes one line before names are replaced in it.
  return macroreplace(engine_.host(), macrodim_, trim(replace_all(text, kCrLf, " ")));
}

}  // namespace quarn
