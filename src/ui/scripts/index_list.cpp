/*
 * Fills a list from the script's text and couples it with the script box in both directions: a
 * click on a row reveals its place, and a mouse release in the script selects the row that belongs
 * to the caret. The list's rows and remarkindex_ are set together and run in parallel, so a row
 * number is also an index into that vector. The popup menu works from the same stored rows, not
 * from the current text.
 */
#include "ui/scripts/index_list.h"

#include "platform/text/chars.h"
#include "scripts/editing/script_commands.h"
#include "ui/core/input_form.h"
#include "ui/widgets/widgets.h"

namespace quarn {

ScriptIndexList::ScriptIndexList(Shell& shell, ScriptBox& script) : ListBox("List1"), shell_(shell), script_(script) {
  on_click([this] { script_.reveal({remarkindex_.at(current()).offset, 0}); });
  // Mouse events of a scrolling text widget arrive at its viewport, so the box itself would not
  // see the release.
  on_event(script.viewport(), QEvent::MouseButtonRelease, [this] { follow_caret(); });
  set_popup(this, [this] { return popup_entries(); });
  hide();
}

void ScriptIndexList::makeremarkindex() {
  if (isVisible()) return hide();
  remarkindex_ = remarkindex(shell_.engine, script_.value());
  set_rows(static_cast<int>(remarkindex_.size()), [this](int row) { return remarkindex_[row].text; });
  setVisible(!remarkindex_.empty());
}

void ScriptIndexList::follow_caret() {
  if (isVisible()) set_current(index_row_at(remarkindex_, script_.caret()));
}

MenuEntries ScriptIndexList::popup_entries() {
  // Without a current row the name stays empty, which leaves out the entry for the file's totals.
  const std::string file = current() < 0 ? "" : remarkindex_[current()].file;
  return {{"导出"_gbk, [this] { outputlist1(); }},
          {.caption = "汇总文件至屏幕"_gbk,
           .action = [this, file] { totaldbfinjljfromlist(shell_.context, file); },
           .shown = !file.empty()},
          {"隐藏"_gbk, [this] { hide(); }}};
}

void ScriptIndexList::outputlist1() {
  std::string lines;
  for (const ScriptIndexRow& row : remarkindex_) lines += row.text + kCrLf;
  inputform(shell_, {.value = lines});
}

}  // namespace quarn
