// What happens between the user's choice of a table or record set and the opening of its editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/files/opening.h"

namespace quarn {

struct ChosenTable {
  std::optional<TableToOpen> table;
  // Without a table: the description of a file that exists but did not open, for the window 无法打开文件的属性. It is
  // empty for a missing file, of which the user has been told.
  std::string file_properties;
};

// The named table, or a temporary copy of it when another program is reading it. Logs the opening. An editor that
// already shows the table is for the caller to find first.
ChosenTable choose_table_file(Context& context, std::string_view name);

// The result of a record set, as a temporary table. Logs the opening, and records the expression in its history.
TableToOpen choose_record_set(Context& context, const Table& records, std::string_view expression);

// Any records under a new temporary name, with that accessory information.
TableToOpen temporary_table(Context& context, const Table& records, std::string_view origin = {},
                            std::string_view accessory = {});

// The last step before open_document: keeps an element table and its deleted-element table from being open together,
// brings the latter's structure in line, warns of a file that cannot be saved, and records the file in the history.
// False, after a message, when the table is not to be opened.
bool admit_table(OpenDocuments& documents, const TableToOpen& table);

}  // namespace quarn
