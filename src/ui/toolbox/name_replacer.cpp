#include "ui/toolbox/name_replacer.h"

#include <QApplication>

#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "platform/text/chars.h"
#include "toolbox/rename_records.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/replacer_drop.h"
#include "ui/widgets/drag_handle.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class NameReplacer : public Dialog {
 public:
  explicit NameReplacer(Context& context);

 private:
  void add_run_log();
  void drop_at(QPoint position);

  Context& context_;
  TextBox* lines_ = new TextBox("edit1");
};

NameReplacer::NameReplacer(Context& context)
    : Dialog("changefilenameinforms", "(文件目录)信息批量替换快手"_gbk), context_(context) {
  QLabel* handle =
      make_note("change_filename", "将此棕色矩形粘贴棒抹到任意打开的“编缉数据表”“查询”“程序脚本”表单上"_gbk);
  set_background(handle, QColor(128, 64, 0));
  set_text_colour(handle, Qt::white);
  handle->setMargin(10);
  make_drag_handle(*handle, [this](QPoint position) { drop_at(position); });
  setLayout(
      vbox({make_note(
                "Label1",
                "文本格式:{替换前文字}=>{替换后文字},每行一项替换。常用场景为批量替换表单中文件名（目录名称）信息"_gbk),
            grow(lines_),
            hbox({make_button("Command1", "从工作日志文件中抽取文件名称更名信息"_gbk, [this] { add_run_log(); }),
                  grow(handle)})}));
  set_initial_size(640, 340);

  lines_->set_value(
      replacements_in_run_log(context_, run_log_file(context_.settings.jb_workrecorddir, context_.host.now().date())));
  lines_->set_caret(lines_->value().size());
}

void NameReplacer::add_run_log() {
  const Path log = GetFileName(context_, "文本文件(*.txt):*.txt"_gbk, "打开一个工作记录文件"_gbk, FileUse::Open,
                               context_.settings.jb_workrecorddir);
  if (!log.empty()) lines_->set_value(replacements_in_run_log(context_, log) + kCrLf + lines_->value());
}

void NameReplacer::drop_at(QPoint position) {
  ReplacementLines lines(lines_->value());
  if (drop_replacer_on(QApplication::widgetAt(position), lines)) lines_->set_value(lines.text());
}

}  // namespace

void changefilenameinforms(Shell& shell) { shell.windows.add_tool(std::make_unique<NameReplacer>(shell.context)); }

}  // namespace quarn
