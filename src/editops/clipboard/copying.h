// Copying or cutting the marks of an editor. The internal clipboard is that editor, with its marks as they stand when
// they are pasted; a cut removes nothing until then.
#pragma once

#include <string>

#include "editor/document.h"
#include "editor/open_documents.h"

namespace quarn {

enum class CopyTrigger { Key, Menu };

// Whether a copy takes the marks rather than the text selected in the current cell. From the menu it always does; from
// a key, when nothing is selected or the current cell is marked.
bool marks_win(const Document& document, bool cell_has_selection, CopyTrigger trigger);
// Puts the marks on the internal clipboard and gives their text: cells between tabs, CR LF after each row, and above
// whole columns a line with their names. There must be marks.
std::string copy_marks(Document& document, CopyKind kind);

// The editor whose marks are on the internal clipboard, or null.
Document* copypasteobj(const OpenDocuments& documents);
void empty_internal_clipboard(const OpenDocuments& documents);

// Whether the cell's text is painted yellow, as copied or cut.
bool cell_is_copied(const Document& document, Cell cell);

}  // namespace quarn
