// Joins the script editor, and the script commands that need windows, to the shell.
#include "core/tables/temp_names.h"
#include "platform/text/gbk.h"
#include "scripts/empty_columns.h"
#include "scripts/script_functions.h"
#include "ui/core/file_dialogs.h"
#include "ui/editor/table_editors.h"
#include "ui/scripts/script_editor_window.h"
#include "ui/scripts/script_opening.h"

namespace quarn {
namespace {

void delete_empty_columns(Context& context) {
  const Path table =
      predirgetfile(context, "数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "打开一个欲删除空列的数据表文件"_gbk);
  // An empty path means that no file was chosen, and no table is touched.
  if (!table.empty()) deletedbfemptycolumn(context, table);
}

}  // namespace

void wire_scripts(Shell& shell) {
  shell.commands.bind(Command::NewScript, [&shell] { open_new_script(shell); });
  shell.commands.bind(Command::DeleteEmptyColumns, [&shell] { delete_empty_columns(shell.context); });
  shell.services.openprogram = [&shell](const Path& file, MissingFile missing) { openprogram(shell, file, missing); };
  // The current window is looked up at each call, because it changes. The pointer leads to the
  // list of that script editor, so it must not be kept beyond the editor's life; it is null when
  // another kind of window is current.
  shell.context.temp_names.window_list = [&shell] {
    auto* editor = shell.windows.curef_as<ScriptEditorWindow>();
    return editor ? &editor->lssjk2015list() : nullptr;
  };
  // The script functions reach the editors and the main window through these two callbacks alone,
  // and so need not know either class.
  register_script_functions(shell.engine,
                            {.edit_table = [&shell](const Path& table) { TableEditors::of(shell).edit_modally(table); },
                             .request_exit = [&shell] { shell.main_window.close(); }});
}

}  // namespace quarn
