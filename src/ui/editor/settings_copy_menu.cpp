/*
 * Builds a pop-up with an entry for each other open editor, captioned with its file, whose action
 * copies the row into that editor's document; without a row or another editor a message appears
 * instead.
 */
#include "ui/editor/settings_copy_menu.h"

#include "ui/editor/table_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {

void copythistoanothereditdbf(EditorWindow& source, const std::optional<SettingsRow>& row) {
  if (!row) return show_message("请选择其中一项"_gbk);
  MenuEntries bars;
  for (EditorWindow* target : source.editors().windows()) {
    if (target == &source) continue;
    bars.push_back({.caption = target->file().text(),
                    .action = [target, &row] { copythisrecordto(target->document(), *row); },
                    .literal = true});
  }
  if (bars.empty()) return show_message("请打开一个表，以便把本选择项复制至该表中"_gbk);
  show_popup(front_window(), bars, {}, "复制本记录");
}

}  // namespace quarn
