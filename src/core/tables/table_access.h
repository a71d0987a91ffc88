// Reading a table that may be open in an editor. Names are as users write them, with ".dbf" as default extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/tables/open_editors.h"

namespace quarn {

enum class TableExtent { Whole, FirstRecord, StructureOnly };

struct TableRequest {
  TableExtent extent = TableExtent::Whole;
  SnapshotRows snapshot_rows = SnapshotRows::Shown;
  bool editor_only = false;  // the file is not tried
};

struct ReadableTable {
  Table table;
  OpenEditor* editor = nullptr;  // that gave the snapshot; null when the table came from the store
};

// The table itself when it can be read, else a snapshot from the editor that holds it. Reports nothing: there is no
// result when the table is missing, damaged or held by another program.
std::optional<ReadableTable> checkdbfeditform(Context& context, std::string_view name, const TableRequest& = {});
// The same, but throws the Error that kept the file from being read.
ReadableTable read_table_or_snapshot(Context& context, std::string_view name, const TableRequest& = {});

// A table of the first record alone, or of none when the table is empty. The cost does not depend on the file's size.
std::optional<Table> copydbffirstrecord(Context& context, std::string_view name);

// The full path with the default extension, and a final "." when it has none. An empty name stays empty.
std::string justfulldbfname(Context& context, std::string_view name);

}  // namespace quarn
