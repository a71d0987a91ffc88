// Writing tab-separated text over the cells of an editor.
#pragma once

#include <cstddef>
#include <string_view>

#include "editops/clipboard/clipboard_text.h"
#include "editor/document.h"

namespace quarn {

// Writes from the current row and the given column on, passing over hidden columns but not over read-only ones, and
// adds rows where the view is too short and may grow. A cell whose field cannot hold its text keeps its value, and one
// message at the end counts such cells and names the first; a text is cut to the width of its field. When the text is
// that of a cut block, the block is blanked first.
void paste_text(Document& document, const ClipboardText& text, std::size_t column);

// The end of a paste of one cell: makes text the content of the current cell, without running its formulas.
void paste_into_current_cell(Document& document, std::string_view text);

}  // namespace quarn
