/*
 * Ties a query window to its file: it locks the file, notices changes, saves, and asks before
 * changes are lost. The derived window supplies settings(), which serves both for comparing and
 * for writing, so whatever settings() leaves out is neither noticed nor stored. The changed mark
 * is set by checks and cleared by take_as_saved() alone, which also renews the settings compared
 * against.
 */
#include "ui/queries/inquire_window.h"

#include "core/files/file_tests.h"
#include "core/files/path_texts.h"
#include "core/files/save_name.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "core/text/replacement_lines.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/replacer_drop.h"
#include "ui/queries/box_events.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

Path ask_for_query_file(Context& context, std::string_view title, Buttons buttons) {
  const Path chosen = GetFileName(context, "查询文件(*.inq):*.inq"_gbk, title, FileUse::Save);
  return chkfilename(context, chosen, "inq", buttons).file;
}

std::vector<TextInput*> boxes_in(const QWidget& window) {
  std::vector<TextInput*> boxes;
  // findChildren() reaches all levels but selects by QObject type, so each widget is tested for
  // the TextInput interface with a cast.
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (auto* box = dynamic_cast<TextInput*>(child)) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

InquireWindow::InquireWindow(Shell& shell, Path file, std::string new_caption, const std::string& origin_label)
    : shell_(shell), inquirefilename_(std::move(file)), new_caption_(std::move(new_caption)) {
  setObjectName("INQUIRE");
  accept_replacer_drop(*this, [this](ReplacementLines& lines) { replace_names(lines); });
  if (!inquirefilename_.empty()) {
    fileproperty_ = origin_label + inquirefilename_.text();
    fileisreadonly_ = testfilereadonly(shell.context, inquirefilename_);
    // A read-only file is not locked, and begin_editing() records a file as opened only when the
    // lock was obtained.
    if (!fileisreadonly_) editfp2_ = shell.context.locks.try_acquire(inquirefilename_, Access::Window);
  }
  // No change check may run in this constructor: it would call settings(), which is pure virtual
  // until the derived window is built.
  show_caption();
}

void InquireWindow::begin_editing() {
  if (fileisreadonly_) show_message(fileproperty_ + "\n" + "只读，修改后不能被存储"_gbk);
  if (editfp2_) recordhasopenedfile(shell_.context, inquirefilename_);
  analyze();
}

bool InquireWindow::savetoinquirefile() {
  Context& context = shell_.context;
  const bool is_new = inquirefilename_.empty();
  const Path target = is_new ? ask_for_query_file(context, "保存为"_gbk, Buttons::YesNoCancel) : inquirefilename_;
  if (target.empty() || !write(target)) return false;
  // The window takes the name only once the file is written. A cancelled or failed first save
  // leaves it a new query, which will ask for a name again.
  if (is_new) {
    inquirefilename_ = context.files.locate(target);
    editfp2_ = context.locks.try_acquire(inquirefilename_, Access::Window);
  }
  mhrefresh(context, inquirefilename_.text(), HistoryKind::Queries);
  take_as_saved();
  return true;
}

// The window keeps its own file and its changed mark; writing a copy does not count as saving.
void InquireWindow::savetoanotherfile() {
  const Path copy = ask_for_query_file(shell_.context, "另存为查询文件"_gbk, Buttons::YesNo);
  if (copy.empty() || !write(copy)) return;
  log_event(shell_.context, inquirefilename_.text() + "另存为一个查询文件"_gbk + copy.text());
}

bool InquireWindow::write(const Path& target) {
  try {
    write_query_file(shell_.context.files, target, settings());
  } catch (const Error& error) {
    checkifdatachanged();
    show_message(error.text(), Icon::Stop);
    return false;
  }
  log_event(shell_.context, "***保存文件："_gbk + target.text());
  remember_folder_of(shell_.context, target);
  return true;
}

void InquireWindow::replace_names(ReplacementLines& lines) {
  std::size_t count = 0;
  for (TextInput* box : boxes_in(*this)) {
    std::string text = box->value();
    count += lines.change_filename_dragdrop(text);
    if (text != box->value()) box->set_value(text);
  }
  if (count == 0) return show_message("未发现需要被替换处"_gbk);
  checkifdatachanged();
  show_message("已替换操作累计"_gbk + std::to_string(count) + "次"_gbk);
  // Setting a box from code is not the same as leaving it, so the new record-set texts have to be
  // taken up explicitly.
  take_record_sets();
}

std::string InquireWindow::watchwindowproperty() {
  const auto info = inquirefilename_.empty() ? std::nullopt : shell_.context.files.info(inquirefilename_);
  if (!info) return fileproperty_;
  return fileproperty_ + kCrLf + "最后修改时间:"_gbk + replace_all(info->modified.text(), " ", "-");
}

bool InquireWindow::confirm_close() {
  // The check comes last, so a discarded or read-only window closes without its settings being
  // compared.
  if (discarding_ || fileisreadonly_ || !checkifdatachanged()) return true;
  shell_.windows.minicomputepointer();
  shell_.windows.show(*this);
  const Answer answer = show_question({.text = "数据已有变动，是否存储？"_gbk, .buttons = Buttons::YesNoCancel});
  // Yes closes the window only if saving succeeds; Cancel, or a save that fails or is given up,
  // keeps it open.
  return answer == Answer::No || (answer == Answer::Yes && savetoinquirefile());
}

void InquireWindow::take_as_saved() {
  saved_ = settings();
  datachanged_ = false;
  show_caption();
}

bool InquireWindow::checkifdatachanged() {
  // Changing a setting from A to B and back to A still leaves the mark if a check ran at B.
  datachanged_ = datachanged_ || saved_ != settings();
  show_caption();
  return datachanged_;
}

void InquireWindow::check_when_boxes_are_left() {
  for (TextInput* box : boxes_in(*this)) on_leave(box->widget(), this, [this] { checkifdatachanged(); });
}

void InquireWindow::close_without_asking() {
  // Must precede close(), as confirm_close() skips the question only when this is already set.
  discarding_ = true;
  close();
}

void InquireWindow::show_caption() {
  set_title(this, (inquirefilename_.empty() ? new_caption_ : dispcap(inquirefilename_)) + (datachanged_ ? "*" : ""));
}

}  // namespace quarn
