// The editing operations that need the desktop's clipboard, a dialog or the selection in a cell. cell is the box of the
// current cell, or null when it has none. Whoever calls them has committed the pending edit, unless it is only the
// selection in the cell that is copied or cut.
#pragma once

#include <cstddef>

#include "editops/clipboard/copying.h"
#include "editops/rows/appending.h"
#include "editor/row_insertion.h"

namespace quarn {

class TextInput;
struct Shell;

// Copies or cuts the marks or the text selected in the cell, as marks_win decides.
void copycut(Document& document, TextInput* cell, CopyKind kind, CopyTrigger trigger);

// Pastes the clipboard's text from the current row and that column on; a single value replaces the cell's selection.
void charpaste(Document& document, TextInput* cell, std::size_t column);

// Inserts the rows or whole columns of the internal clipboard beside the current cell.
void insertpastedata(Shell& shell, Document& document, InsertAt where);

// Asks for a record set and appends it.
void appendfromrecordset(Shell& shell, Document& document, AppendMode mode);

enum class ColumnTextEdit { AlignRight, AlignLeft, ReplaceText, ReplaceAtPosition };

// Edits the texts of the current column, asking for the replacement.
void replacecolumnchar(Shell& shell, Document& document, const TextInput* cell, ColumnTextEdit edit);

enum class SplitPlace { SelectedText, Caret, ScriptBoundary };

// Splits the current column into two new ones.
void divide2column(Document& document, const TextInput* cell, SplitPlace place);

}  // namespace quarn
