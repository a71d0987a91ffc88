// The list beside a script that shows its index. It stays as it was built until it is hidden.
#pragma once

#include "scripts/editing/script_index.h"
#include "ui/core/shell.h"
#include "ui/scripts/script_box.h"
#include "ui/widgets/list_box.h"

namespace quarn {

class ScriptIndexList : public ListBox {
 public:
  // It starts hidden.
  ScriptIndexList(Shell& shell, ScriptBox& script);

  // Builds and shows the index, or hides it.
  void makeremarkindex();

 private:
  void follow_caret();
  MenuEntries popup_entries();
  // Shows the rows' texts for copying.
  void outputlist1();

  Shell& shell_;
  ScriptBox& script_;
  std::vector<ScriptIndexRow> remarkindex_;
};

}  // namespace quarn
