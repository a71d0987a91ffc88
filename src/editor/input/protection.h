// Which cells of an editor the user cannot change, and how that is shown.
#pragma once

#include <string_view>

#include "editor/document.h"

namespace quarn {

bool is_write_protected(const Accessory& accessory, std::string_view field);
// Marks the document changed when that makes a difference.
void set_write_protected(Document& document, std::string_view field, bool is_protected);

// Whether the column is write-protected, computed by a formula, or the elements' key.
bool column_is_read_only(const Document& document, std::size_t column);
// Whether the current cell cannot be edited: by its column, by the options, or because its lock condition holds.
bool activetextisreadonlyornot(Document& document);
// Tests the lock condition of the current cell anew, and reports one that cannot be evaluated.
void refresh_cell_lock(Document& document);

// Tests, once, the lock conditions that italics depend on and that read record sets. That may be a long run, which must
// not begin in the middle of painting.
void prepare_italics(Document& document);
// Whether a cell is shown in italics. After prepare_italics it is cheap enough to ask while painting, and it never
// shows a message.
bool editdbfgriddynamicfont(Document& document, Cell cell);

}  // namespace quarn
