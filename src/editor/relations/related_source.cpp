#include "editor/relations/related_source.h"

#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/tables/table_access.h"
#include "editor/relations/links.h"
#include "editor/view_export.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

Document* open_child(Document& master, const Path& file, const std::string& source, const OpenEditorWindow& open) {
  Context& context = master.context();
  if (!context.tables.is_temporary(file) && testfilereadonly(context, file)) {
    context.host.message("不能编缉该文件:"_gbk + file.text() + "可能该文件正被使用或只读等。"_gbk +
                         master_line(master));
  }
  return open({.file = file, .origin = source, .related = true});
}

Path resolved(Document& master, std::string_view source) {
  const AsCurrentEditor acting(master);
  return jljdbftodbf(master.engine(), source);
}

}  // namespace

std::optional<Table> related_records(Document& master, std::string_view source) {
  const AsCurrentEditor acting(master);
  if (is_record_set_source(source)) return evaluate_record_set(master.engine(), source);
  const std::optional<ReadableTable> readable =
      checkdbfeditform(master.context(), source, {.snapshot_rows = SnapshotRows::All});
  if (!readable) return std::nullopt;
  return readable->table;
}

bool link_relation(Document& master, std::size_t relation, const OpenEditorWindow& open_editor) {
  Host& host = master.context().host;
  const std::string source = master.accessory.relationdbf.at(relation).related;
  const Path file = resolved(master, source);
  if (file.empty()) {
    host.message("不存在关联数据表或无法解析关联记录集:"_gbk + source + master_line(master));
    return false;
  }
  Document* child = master.documents().find(file);
  if (child == &master) {
    host.message("通知：不能自已关联自己"_gbk);
    return false;
  }
  if (!child) child = open_child(master, file, source, open_editor);
  return child && link_child(master, relation, *child);
}

std::string master_line(const Document& master) { return "\n" + "关联主表："_gbk + master.file.editpredbf.text(); }

}  // namespace quarn
