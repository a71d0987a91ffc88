/*
 * Builds the pop-up entries that put table files into the expression box. The first entry and the
 * favourite folders lead to a file dialog, whose picked files become one text. Each open table
 * adds an entry for itself and, when its editor shows rows, a second one for a temporary copy of
 * them. The entries keep references to the shell, session and box, so these must outlive the menu.
 */
#include "ui/definitions/builder/data_file_menu.h"

#include "core/settings/settings.h"
#include "core/tables/open_editors.h"
#include "core/tables/temp_names.h"
#include "definitions/builder/picked_tables.h"
#include "definitions/builder/session.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/folder_bars.h"
#include "ui/core/shell.h"
#include "ui/definitions/builder/expression_box.h"

namespace quarn {
namespace {

// Lets the user pick table files, starting in folder unless that is empty, and inserts them.
void getdbffile(Context& context, BuilderSession& session, ExpressionBox& box, const Path& folder) {
  session.note_input(LastInput::TableFile);
  // An empty folder leaves the remembered one in force, so the plain input entry starts without
  // setting a new folder.
  if (!folder.empty()) context.settings.jbxx_predir = folder;
  const std::vector<Path> files =
      predirgetfiles(context, "数据表文件(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "请输入该目录下的一个或多个文件名"_gbk);
  const std::string text = picked_tables_text(context, session.request(), files);
  if (!text.empty()) box.insertedit1value(text, AfterInsertion::Rest);
}

MenuEntry table_bar(std::string caption, const std::string& name, ExpressionBox& box) {
  // The name is captured by copy because the entry runs after add_open_table has returned and its
  // strings are gone.
  const auto insert = [&box, name] { box.insertedit1value("<<" + name + ">>", AfterInsertion::Assist); };
  return {.caption = std::move(caption), .action = insert, .literal = true};
}

void add_open_table(MenuEntries& bars, Context& context, const Path& file, ExpressionBox& box) {
  const std::string name = open_table_name(context, file);
  const std::string caption = "正打开的数据表："_gbk + name;
  bars.push_back(table_bar(caption, name, box));

  OpenEditor* editor = context.editors ? context.editors->editor_of(file) : nullptr;
  const Table visible = editor ? editor->snapshot(SnapshotRows::Shown) : Table();
  // Without an editor the table is empty, so this also covers a file that is merely open, and no
  // temporary table is stored for it.
  if (visible.row_count() == 0) return;
  const std::string copy = store_temp_table(context, visible);
  const std::string count = std::to_string(visible.row_count());
  bars.push_back(table_bar(caption + " 之"_gbk + count + "个可见记录生成的临时表:"_gbk + copy, copy, box));
}

}  // namespace

MenuEntries data_file_menu(Shell& shell, BuilderSession& session, ExpressionBox& box) {
  const auto pick_in = [&shell, &session, &box](const Path& folder) {
    getdbffile(shell.context, session, box, folder);
  };
  MenuEntries bars{{"输入数据文件...."_gbk, [pick_in] { pick_in({}); }}};
  for (const DocumentWindow* window : shell.windows.documents(DocumentKind::Table)) {
    add_open_table(bars, shell.context, window->file(), box);
  }
  std::ranges::move(favourite_folder_bars(shell.context, pick_in), std::back_inserter(bars));
  return bars;
}

}  // namespace quarn
