// The queries that are kept with a table.
#pragma once

namespace quarn {

class EditorWindow;

// Shows the editor's list of queries, and then the query that the user picks from it.
void inquirecurrent(EditorWindow& editor);

}  // namespace quarn
