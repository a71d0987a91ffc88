#include "core/tables/structure_list.h"

#include "core/host.h"
#include "core/tables/table_access.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {

std::optional<TableStructure> dbfstruto(Context& context, std::string_view name) {
  if (const auto snapshot = checkdbfeditform(context, name, {.editor_only = true})) {
    return TableStructure{snapshot->table.fields(), snapshot->table.row_count()};
  }
  if (const auto header = context.tables.probe(context.tables.locate(name))) {
    return TableStructure{header->fields, header->row_count};
  }
  context.host.message("无法打开文件dbfstruto:"_gbk + std::string(name));
  return std::nullopt;
}

}  // namespace quarn
