// Which cells of an editor the user cannot change, and how that is shown.
#pragma once

#include <string>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// The text between Chinese quotation marks, as messages name a column or a value.
std::string in_quotes(std::string_view text);

bool is_write_protected(const Accessory& accessory, std::string_view field);
// Marks the document changed when that makes a difference.
void set_write_protected(Document& document, std::string_view field, bool is_protected);

// Whether the column is write-protected, computed by a formula, or the key field, which no table takes typed.
bool column_is_read_only(const Document& document, std::size_t column);
// Why the current cell cannot be edited, in the order in which the causes are asked.
enum class ReadOnlyCause {
  None,
  NoCell,          // no record, or a column without a field
  NoChanges,       // the options allow no changes
  Key,             // the elements' key, which comes from elsewhere
  Computed,        // by a formula
  WriteProtected,
  NotLastRecord,   // the options allow changes to the last record only
  Locked,          // the column's lock condition holds on this record
};
ReadOnlyCause read_only_cause(Document& document);
// Whether the current cell cannot be edited: by its column, by the options, or because its lock condition holds.
bool activetextisreadonlyornot(Document& document);
// For a key typed into the current cell, which takes none: tells the user why, and where such values come from, the
// first time in the document's life that the cause arises.
void refuse_typing(Document& document);
// For a name typed into a table that takes its elements' keys with their names but has no source record set to take
// them from: tells the user, the first time in the document's life, that the row's key is not filled in, and where the
// source is set.
void tell_of_unkeyed_name(Document& document, std::string_view name);
// Tests the lock condition of the current cell anew, and reports one that cannot be evaluated.
void refresh_cell_lock(Document& document);

// Tests, once, the lock conditions that italics depend on and that read record sets. That may be a long run, which must
// not begin in the middle of painting.
void prepare_italics(Document& document);
// Whether a cell is shown in italics. After prepare_italics it is cheap enough to ask while painting, and it never
// shows a message.
bool editdbfgriddynamicfont(Document& document, Cell cell);

}  // namespace quarn
