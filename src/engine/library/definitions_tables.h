// The definitions library in its stored form: four tables.
#pragma once

#include "engine/library/definitions_library.h"
#include "platform/table/table.h"

namespace quarn {

struct DefinitionsTables {
  Table sets;             // 记录集名称, 记录集, 访问日期
  Table conditions;       // 条件名称, 条件, 字段范围, 访问日期
  Table value_groupings;  // 字段, 组名, 字段值, 分组标志, 访问日期
  Table computed_fields;  // 组名, 字段值, 分组标志, 访问日期
};

// Deleted rows do not exist, and a table without rows may lack its columns. Throws Error for any other table that
// lacks one.
DefinitionsLibrary library_from_tables(const DefinitionsTables& tables);
// Extended fields are sorted by name, each keeping the order of its rows.
DefinitionsTables library_to_tables(const DefinitionsLibrary& library);

}  // namespace quarn
