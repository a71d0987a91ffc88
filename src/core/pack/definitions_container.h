// The pack container that holds the four tables of definitions: seven fixed names, then those files' chunks.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.h"
#include "platform/table/table.h"

namespace quarn {

class Reader;
class Writer;

// A table without columns stands for a member that is missing.
struct DefinitionsTables {
  Table sets;             // 记录集名称, 记录集, 访问日期
  Table conditions;       // 条件名称, 条件, 字段范围, 访问日期
  Table value_groupings;  // 字段, 组名, 字段值, 分组标志, 访问日期
  Table computed_fields;  // 组名, 字段值, 分组标志, 访问日期
};

// Both throw Error.
void encode_definitions(const DefinitionsTables& tables, Writer& container);
DefinitionsTables decode_definitions(Reader& container);

// Writes a definitions file. False, with a line in the log and the file as it was, when that fails.
bool packfztjjlj(Context& context, const Path& file, const DefinitionsTables& tables);
// Reads one. Nothing when it is missing, unreadable or damaged.
std::optional<DefinitionsTables> unpackfztjjlj(Context& context, const Path& file);

// The same into the store's tables "~记录集.tmp" and so on, with prefix before each name. A damaged file changes no
// table.
bool unpack_stored_definitions(Context& context, const Path& file, std::string_view prefix);

}  // namespace quarn
