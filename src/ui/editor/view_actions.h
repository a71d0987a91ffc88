// The operations on an editor's columns and view that need a dialog or another window. Whoever calls them has committed
// the pending edit.
#pragma once

#include "editops/duplicate_view.h"
#include "editops/group_totals.h"
#include "editops/view_listing.h"
#include "ui/editor/editor_window.h"

namespace quarn {

// Lets the user define or change the column's field.
void ask_and_edit_column(EditorWindow& window, std::size_t column);

// These three ask for their expression list in the builder. The totals open in an editor of their own.
void ask_and_sort(EditorWindow& window);
void ask_for_duplicate_view(EditorWindow& window, DuplicateRows shown);
void open_group_totals(EditorWindow& window, TotalGroups groups);

// Shows the totals and the values of the selection, or else of that column.
void show_selection_report(EditorWindow& window, std::size_t column);

// Prints the selection or the view in the grid's font, or writes it to a file or the screen log.
void list_view(EditorWindow& window, ListingStyle style);

}  // namespace quarn
