// From the source of a relation, a table file or a record set, to the document that shows it.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "editor/files/opening.h"

namespace quarn {

inline bool is_record_set_source(std::string_view source) { return source.starts_with("<<"); }

// Its records as they are now, unsaved edits included; nothing when it cannot be read or evaluated.
std::optional<Table> related_records(Document& master, std::string_view source);

// Opens an editor, and gives its document; null, after a message, when none has opened.
using OpenEditorWindow = std::function<Document*(const TableToOpen&)>;

// Links the master's relation with that index to the editor that shows its table, or else to a new one. False, after a
// message, when nothing was linked.
bool link_relation(Document& master, std::size_t relation, const OpenEditorWindow& open_editor);

// The line that ends the messages about a master's relations.
std::string master_line(const Document& master);

}  // namespace quarn
