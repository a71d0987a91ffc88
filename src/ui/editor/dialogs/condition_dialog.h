// The dialog in which the user keeps a table's conditions, and filters or marks its rows by one of them.
#pragma once

namespace quarn {

class EditorWindow;

// Asks modally. OK stores the conditions and applies the selected one; the close box does neither.
void conditionfilter(EditorWindow& window);

}  // namespace quarn
