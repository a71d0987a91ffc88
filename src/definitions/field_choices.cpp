/*
 * Puts together the items of a drop-down list for a table: its fields, the extended fields, the
 * record number and, on request, the builder entry.
 */
#include "definitions/field_choices.h"

#include "core/text/set_references.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/engine.h"
#include "platform/text/gbk.h"

namespace quarn {

const std::string& builder_choice() { return "（输入可含记录集的字段表达式）"_gbk; }

std::vector<std::string> names_of_fields(const Table& table) {
  std::vector<std::string> names;
  for (const Column& column : table.columns()) names.push_back(column.field().name);
  return names;
}

std::vector<std::string> initcombozdfz(Engine& engine, const Table& table, const FieldChoiceOptions& options) {
  std::vector<std::string> items = names_of_fields(table);
  // This call runs once, before the loop appends anything, so it sees just the plain field names.
  for (std::string& reference : extractfz(engine.definitions(), engine.host(), items)) {
    items.push_back(std::move(reference));
  }
  items.push_back(record_number_field());
  if (options.builder_entry) items.push_back(builder_choice());
  // Comes last so that it can drop an item from any of the groups above.
  std::erase(items, options.left_out);
  return items;
}

}  // namespace quarn
