// The user's input into the current cell and moves away from it.
//
// A move has these outcomes, in order: the change test and the input checks, either of which may keep the cell current;
// the move itself, adding a row when it passes the last; the formulas of the changed field; those of the row entered;
// the related windows; the read-only state of the new cell. A window that extends a block does so after all that.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document.h"

namespace quarn {

enum class InputSource { Typed, List };

// Puts a value into the current cell, as an edit that the next move or commit_cell checks. False, after a message, when
// it does not fit or is no value of the field's type. Whether the cell may be edited is for the caller to ask. After
// a pick from a list, the formulas for entering a row run again.
bool enter_value(Document& document, const Value& value, InputSource source = InputSource::Typed);
bool enter_text(Document& document, std::string_view text, InputSource source = InputSource::Typed);
// Puts back what the cell held before its pending edit.
void cancel_edit(Document& document);

// Runs the checks and formulas of a pending edit without moving; this comes before saving, closing and every operation.
// False when the input is refused now, or was before and has not been edited since.
bool commit_cell(Document& document);
// For a save, a close or an operation that a cell whose input was refused before keeps back: tells the user which cell
// must be corrected first.
void tell_of_refused_cell(Document& document);

struct GridPosition {
  Row row = 0;  // one past the last stands for a new row
  std::size_t column = 0;

  friend bool operator==(const GridPosition&, const GridPosition&) = default;
};

// False when the checks have cancelled the move. Where no row can be added, it ends on the last.
bool move_cell(Document& document, GridPosition target);

enum class MoveKey { Left, Right, Up, Down, Enter, Tab, BackTab };

// Where the key leads from the current cell, passing over hidden columns. At an edge that is the cell itself.
GridPosition target_of(const Document& document, MoveKey key);

// Where typing begins in a row; 0 when every column is hidden.
std::size_t first_unhidden_column(const Document& document);

// The outcomes of arriving, for a row that the program has made current as if the user had entered or added it.
void arrive_at_current_row(Document& document, RowEvent event = RowEvent::Entered);

}  // namespace quarn
