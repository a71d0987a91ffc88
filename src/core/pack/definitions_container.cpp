#include "core/pack/definitions_container.h"

#include "core/pack/chunks.h"
#include "core/pack/pack_log.h"
#include "core/pack/packed_table.h"
#include "platform/files/replace.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct StoredDefinitions {
  Table DefinitionsTables::*table;
  std::string name;
  std::string memo_name;  // empty for the table that has no memos
};

std::vector<StoredDefinitions> members() {
  return {{&DefinitionsTables::value_groupings, "~分组C.tmp"_gbk},
          {&DefinitionsTables::computed_fields, "~分组3.tmp"_gbk, "~分组3.fpt"_gbk},
          {&DefinitionsTables::conditions, "~条件.tmp"_gbk, "~条件.fpt"_gbk},
          {&DefinitionsTables::sets, "~记录集.tmp"_gbk, "~记录集.fpt"_gbk}};
}

std::string member_names() {
  std::string names;
  for (const StoredDefinitions& member : members()) {
    names += member.name + '\0';
    if (!member.memo_name.empty()) names += member.memo_name + '\0';
  }
  return names;
}

void write_member(Writer& container, std::string_view bytes) {
  if (bytes.empty()) return write_end_marker(container);
  write_chunks(container, bytes);
}

}  // namespace

void encode_definitions(const DefinitionsTables& tables, Writer& container) {
  container.write(member_names());
  for (const StoredDefinitions& member : members()) {
    const PackedTable packed = pack_table(tables.*member.table);
    write_member(container, packed.records);
    if (!member.memo_name.empty()) write_member(container, packed.memos);
  }
}

DefinitionsTables decode_definitions(Reader& container) {
  const std::string names = member_names();
  if (!equal_ignoring_case(container.read(names.size()), names)) throw_damaged_container();
  DefinitionsTables tables;
  for (const StoredDefinitions& member : members()) {
    PackedTable packed{read_chunks(container)};
    if (!member.memo_name.empty()) packed.memos = read_chunks(container);
    tables.*member.table = unpack_table(packed);
  }
  return tables;
}

bool packfztjjlj(Context& context, const Path& file, const DefinitionsTables& tables) {
  try {
    replace_file(context.files, file, [&](Writer& container) { encode_definitions(tables, container); });
    return true;
  } catch (const Error&) {
    log_container_not_written(context, file);
    return false;
  }
}

std::optional<DefinitionsTables> unpackfztjjlj(Context& context, const Path& file) {
  try {
    return decode_definitions(*context.files.open_read(file));
  } catch (const Error&) {
    return std::nullopt;
  }
}

bool unpack_stored_definitions(Context& context, const Path& file, std::string_view prefix) {
  const std::optional<DefinitionsTables> tables = unpackfztjjlj(context, file);
  if (!tables) return false;
  for (const StoredDefinitions& member : members()) {
    const Path path = context.tables.locate(std::string(prefix) + member.name);
    const Table& table = *tables.*member.table;
    try {
      table.column_count() > 0 ? context.tables.write(path, table) : context.tables.remove(path);
    } catch (const Error&) {
      log_member_not_written(context, path.text());
      return false;
    }
  }
  return true;
}

}  // namespace quarn
