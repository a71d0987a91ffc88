/*
 * Carries out the menu bars that need no command. Appearance choices go to the current editor if
 * it can take them, otherwise to the settings; the text templates and the run-log folder are
 * changed only when the user confirms a choice.
 */
#include "app/menu_actions.h"

#include "core/settings/settings.h"
#include "platform/text/chars.h"
#include "ui/core/appearance.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/core/screen_log_window.h"
#include "ui/widgets/messages.h"

namespace quarn {
namespace {

// Gives null both when nothing is current and when the current document is of another kind, such
// as a query, so callers need one test.
DocumentWindow* current_editor(const Shell& shell) {
  DocumentWindow* current = shell.windows.curef();
  const bool is_editor = current && (current->kind() == DocumentKind::Table || current->kind() == DocumentKind::Script);
  return is_editor ? current : nullptr;
}

}  // namespace

void show_window_properties(Shell& shell) {
  constexpr int kRoomAround = 300;
  // The bar's rule, document_in_front, ensures that there is a current window. A main window 900
  // high passes 600; one of 200 passes 0, not a negative height.
  show_long_text(shell, "此活动窗口属性"_gbk, shell.windows.curef()->watchwindowproperty(),
                 std::max(0, shell.main_window.height() - kRoomAround));
}

void choose_background(Shell& shell) {
  if (DocumentWindow* editor = current_editor(shell)) {
    editor->choose_background();
  } else if (configbackcolor(shell.context.settings.jbxx_backcolor)) {
    // Reached only when configbackcolor returns true, so a refused choice leaves the log as it is.
    // The cast is unchecked and relies on screen_log() being a ScreenLogWindow.
    static_cast<ScreenLogWindow*>(shell.windows.screen_log())->apply_settings();
  }
}

void choose_font_size(Shell& shell) {
  if (DocumentWindow* editor = current_editor(shell)) {
    editor->choose_font_size();
  } else {
    // Under the bar's rule, can_choose_font_size, this branch runs only when no document is
    // current.
    fontsizemodify(default_font_size_target(shell));
  }
}

void edit_text_templates(Shell& shell) {
  std::string& templates = shell.context.settings.jbxx_keyinputmacro;
  const std::string explanation =
      "本功能用于“记录集表达式”编缉界面或文本输入框中,点右键快捷菜单弹出\n"_gbk +
      "说明：所设置字符串中，替代占位符为{}:录入时该字符串中的占位符被替换成所选文本的字符串。如快捷串定义为{}={}+ttt，若选中字符AB再右键该快捷串，则字符AB被替换成AB=AB+ttt;如选中多行字符，则每行字符各被转换"_gbk;
  const InputRequest request{
      .title = "快捷字符串录入"_gbk, .explanation = explanation, .value = templates, .ok_caption = "确认"_gbk};
  // Tests whether there is an answer, not whether it has text: an emptied field clears the
  // templates, while no answer keeps them.
  if (const auto edited = inputform(shell, request)) templates = *edited;
}

void configjb_workrecorddir(Shell& shell) {
  const Path folder = getwindowdirectory(shell.context, "请选择系统运行日志文件所在目录"_gbk);
  if (folder.empty()) return;
  shell.context.settings.jb_workrecorddir = folder;
  // Saves at once instead of waiting for the exit, and before the message reports the folder as
  // set.
  savepointermem(shell.context);
  show_message("已设定系统运行日志文件所在目录并将形成记录日志\n"_gbk + folder.text());
}

void show_help() {
  const std::string lines[] = {
      "提示："_gbk,
      "数据文件名后缀名所代表意义："_gbk,
      "ry:基本元素数据表"_gbk,
      "dbf:普通数据表"_gbk,
      "del:基本元素删除表"_gbk,
      "quarnacc:数据表附加信息"_gbk,
      "逻辑真(.t.)逻辑假(.f.)"_gbk,
      "日期常数格式{^yyyy.mm.dd}"_gbk,
      "系统参数文件:pointer.mem,config.mem（在替换前须退出本系统）"_gbk,
      "数字运算符和数学函数:菜单-工具箱-累加式数字计算器-问号"_gbk,
      ".......其余请参考quarn教程...."_gbk,
      "提醒：目前本系统所有涉表字段名中应有至少一个汉字，否则可能出错"_gbk,
  };
  show_message(join(lines, "\n"));
}

void show_about() {
  show_message("Quarn 信息处理系统\n\n"_gbk + "***这是一个记录集间加(+)减(-)乘(*)并(U)交(N)的故事..."_gbk);
}

}  // namespace quarn
