#include "core/tables/structure_list.h"

#include "core/host.h"
#include "core/tables/open_editors.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {

std::optional<TableStructure> dbfstruto(Context& context, std::string_view name) {
  const Path path = context.tables.locate(name);
  if (OpenEditor* editor = context.editors ? context.editors->editor_of(path) : nullptr) {
    const Table snapshot = editor->snapshot(SnapshotRows::Shown);
    return TableStructure{snapshot.fields(), snapshot.row_count()};
  }
  if (const auto header = context.tables.probe(path)) {
    return TableStructure{header->fields, header->row_count};
  }
  context.host.message("无法打开文件dbfstruto:"_gbk + std::string(name));
  return std::nullopt;
}

}  // namespace quarn
