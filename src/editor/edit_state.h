// What an editor remembers between two moves of the current cell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/marks.h"

namespace quarn {

// A value that the user has put into the current cell, and that has not passed the input checks yet.
struct PendingEdit {
  Value oldxm;                   // what the cell held before
  std::string oldcell;           // and its stored bytes, which tell a number never entered from a 0
  bool valueisfromlist = false;  // it was picked from a drop-down list
  bool entered = false;          // the user typed, picked or pasted it, as a text that does not clear the cell
};

// Which input checks the next move runs.
enum class DueChecks { None, ChangedColumn, All };

// Which record formulas the next move runs.
enum class RowEvent { None, Entered, Added };

struct EditState {
  // The current cell has passed its checks, or is no longer current.
  void forget_input() {
    pending.reset();
    refused = false;
    dbfcanbesaved = true;
  }

  std::optional<PendingEdit> pending;
  DueChecks needtocheckcondi = DueChecks::None;
  RowEvent comprecnumber = RowEvent::None;
  bool refused = false;             // the checks have refused the current cell, and it has not been edited since
  bool dbfcanbesaved = true;        // false until refused or unchecked input has passed the checks
  bool permittorelation = true;     // related windows are to follow at the next move
  bool permittoshowpicture = true;  // formulas may open picture windows
  bool jbxxrychanged = false;       // rows were pasted between element tables, which must now be saved together
  bool xmdmneedreindex = true;      // the look-up of element names is out of date
  // The values of the row last copied down, for each column.
  std::vector<Value> lastrecvalue;
};

}  // namespace quarn
