/*
 * Turns a table and its settings into the columns that a comparison reads: key, name, values and
 * outputs. The constructor computes key and name at once but keeps the value expressions as text,
 * for column() to evaluate later. Field names are recorded before the output list replaces the
 * table, so computed outputs never count as fields.
 */
#include "queries/comparison/compared_set.h"

#include <algorithm>

#include "core/text/lists.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "engine/evaluation.h"
#include "engine/failure.h"
#include "engine/lists/list_items.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Deleted records take part like the others, but formulas would pass them over.
Table without_deletion_marks(const Table& table) {
  return Table::from_stored({table.columns().begin(), table.columns().end()},
                            Column(table.deletion_marks().field(), table.row_count()));
}

std::vector<std::string> names_of_fields(const Table& table) {
  std::vector<std::string> names;
  for (const Column& column : table.columns()) names.push_back(column.field().name);
  return names;
}

}  // namespace

std::string key_expression(const ComparedSetSettings& settings) {
  return is_blank(settings.key) ? record_number_field() : std::string(trim(settings.key));
}

// The initializers depend on the order in which the members are declared: column() reads engine_,
// label_, table_ and fields_, and key_numbers_ needs the finished key_.
ComparedSet::ComparedSet(Engine& engine, int number, const Table& table, const ComparedSetSettings& settings,
                         DistinctKeys& known_keys)
    : engine_(engine),
      label_(std::to_string(number)),
      table_(without_deletion_marks(table)),
      fields_(names_of_fields(table)),
      key_(column(key_expression(settings), kKeyColumn)),
      key_numbers_(number_keys(key_.values, known_keys)) {
  if (!is_blank(settings.name)) name_ = column(trim(settings.name), kNameColumn);
  const std::string values = seperatetextwith(settings.values, ",", kCrLf);
  // Blank items are left out, so the report pairs the first filled expression of one set with the
  // first filled one of the other.
  for (const std::string_view item : split_top_level(values)) {
    if (!is_blank(item)) values_.emplace_back(trim(item));
  }
  add_outputs(settings.output_list);
}

void ComparedSet::add_outputs(std::string_view list) {
  const ComputedList computed = compute_list(engine_, table_, list);
  table_ = computed.table;
  for (const ListItem& item : computed.items) {
    // Outputs are marked plain even when computed, because they are now real columns of table_;
    // qualified() therefore puts the alias before their names.
    outputs_.push_back({item.column, true, item.column, table_.column(item.column)});
    if (item.column != item.text) notes_ += "****注："_gbk + item.column + " 代表 "_gbk + item.text + "\n";
  }
}

std::string ComparedSet::alias() const { return "记录集（表）"_gbk + label_; }

bool ComparedSet::has_field(std::string_view name) const { return std::ranges::find(fields_, name) != fields_.end(); }

ComparedColumn ComparedSet::column(std::string_view expression, std::string_view work_column) const {
  const std::string text(expression);
  // The name must match exactly. Any other spelling is computed as an expression and gets a work
  // column as its heading.
  if (has_field(text)) return {text, true, text, table_.column(text)};
  return {text, false, alias() + "扩展."_gbk + std::string(work_column),
          or_fail(compute_column(engine_, table_, text))};
}

ComparedColumn ComparedSet::qualified(ComparedColumn column) const {
  // The heading of an expression already begins with the alias, so only plain columns get it here.
  if (column.plain) column.heading = alias() + "." + column.heading;
  return column;
}

std::vector<ComparedColumn> ComparedSet::record_columns() const {
  if (!outputs_.empty()) return outputs_;
  std::vector<ComparedColumn> columns;
  for (const std::string& field : fields_) columns.push_back(column(field));
  return columns;
}

}  // namespace quarn
