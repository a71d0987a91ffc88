// The steps that the saves of ordinary tables and of element tables share.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/files/saving.h"
#include "platform/table/table_store.h"

namespace quarn {

// The name for a table's first save, with the extension when it is typed without one. Empty when the user gives up, or
// names the file of a read-only document, which is refused before any question about overwriting it.
Path ask_first_name(const Document& document, const AskFileName& ask_name, std::string_view filter,
                    std::string_view title, std::string_view extension);

// The undeleted records in the order in which they are saved. Nothing, after a message, when there is no column.
std::optional<Table> records_to_save(const Document& document, const Path& target);

// A document's part in a set of tables that are saved together: its own table, to be replaced by records and the
// document's accessory information, and the tables that change with it.
struct DocumentSave {
  Document* document = nullptr;
  Path target;
  Table records;
  std::vector<TableRewrite> alongside;
  // Runs once the whole set is in place, before the document is bound to target.
  std::function<void()> committed;
};

// Writes every part as one set: after a failure, or a crash at any moment, the next open of any of the tables finds
// all of them old or all of them new. Then, part by part, runs committed, binds the document to target and marks it
// unchanged. An element table is written in the standard version, any other in the one it has. False, after one
// message that names the table that failed, leaves all the files and all the documents as they were.
bool write_documents(const std::vector<DocumentSave>& parts);

// The same for one document.
bool write_document(Document& document, const Table& records, const Path& target,
                    const std::vector<TableRewrite>& alongside = {}, const std::function<void()>& committed = {});

void log_saved(Context& context, const Path& table);

}  // namespace quarn
