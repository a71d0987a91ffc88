// The steps that the saves of ordinary tables and of element tables share.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/files/saving.h"
#include "platform/table/table_store.h"

namespace quarn {

// The name for a table's first save, with the extension when it is typed without one. Empty when the user gives up.
Path ask_first_name(Context& context, const AskFileName& ask_name, std::string_view filter, std::string_view title,
                    std::string_view extension);

// The undeleted records in the order in which they are saved. Nothing, after a message, when there is no column.
std::optional<Table> records_to_save(const Document& document, const Path& target);

// Replaces target by the records and the document's accessory information, together with the tables alongside as one
// set, then runs committed, binds the document to target and marks it unchanged. An element table is written in the
// standard version, any other in the one it has. False, after a message, leaves all the files and the document as they
// were.
bool write_document(Document& document, const Table& records, const Path& target,
                    const std::vector<TableRewrite>& alongside = {}, const std::function<void()>& committed = {});

void log_saved(Context& context, const Path& table);

}  // namespace quarn
