#include "ui/toolbox/backup_window.h"

#include <QProgressBar>

#include "core/files/path_texts.h"
#include "platform/text/chars.h"
#include "toolbox/backup/backup_projects.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr std::size_t kDateTimeSize = 19;

std::string backup_help() {
  const std::string lines[] = {
      R"(说明：编缉压缩内容时，每个目录或文件名占一行。一个目录或文件名可以含有通配符“?*”以示列举，当字串末以“\”结束时为包含该目录下所有文件及子目录及子目录下内容,否则只含文件及子目录名。需排除该目录或文件时应添加前缀管道符“|”)"_gbk,
      R"(如：d:\tovy2000\               ....d:\tovy2000目录及以下所有目录和文件。)"_gbk,
      R"(    d:\tovy2000\*.*            ....仅为d:\tovy2000目录下的所有文件，不含目录)"_gbk,
      R"(    d:\tovy\*.*\               ....范围为d:\tovy目录下的所有子目录及子目录下的内容，但不含d:\tovy目录下的文件)"_gbk,
      R"(   |d:\z k\jbxx\~*.*          ....排除目录d:\z k\jbxx\下所有前缀为~的文件)"_gbk,
      R"(   |*.tmp                     ....排除所有后缀为tmp的文件)"_gbk,
      R"(    J:\def\  |*.tmp|*.jpg    ....压缩J:\def\目录及以下所有文件及目录时，不包含*.tmp和*.jpg文件)"_gbk,
      "注★：文件或目录名称不可含有UNICODE字符"_gbk};
  return join(lines, kCrLf);
}

class BackupWindow : public Dialog {
 public:
  explicit BackupWindow(Shell& shell);

 private:
  QLayout* content_controls();
  QLayout* archive_controls();
  QLayout* closing_controls();

  void select_project();
  void name_new_project();
  void show_project_names();
  void show_archive_name();
  void show_start_time();
  void insert_line(const std::string& line);
  void add_folder();
  void add_files();
  void choose_archive();
  void run_project();
  void store_and_close();

  Shell& shell_;
  BackupProjects projects_;
  ListBox* names_ = new ListBox("projects");
  TextBox* content_ = new TextBox("content");
  LineBox* start_time_ = new LineBox("start_time", "", kDateTimeSize);
  QLabel* archive_name_ = make_note("archive_name", "");
  QProgressBar* progress_ = new QProgressBar;
  QCheckBox* close_afterwards_ = make_check_box("close_afterwards", "压缩后保存退出"_gbk);
  QCheckBox* keep_start_time_ = make_check_box("keep_start_time", "再次压缩时不自动更新“过滤文件起始时间”"_gbk, false,
                                               [this] { projects_.keep_start_time(keep_start_time_->isChecked()); });
  QPushButton* start_ = make_button("start", "压缩开始"_gbk, [this] { run_project(); });
};

BackupWindow::BackupWindow(Shell& shell)
    : Dialog("backupcompress", "备份压缩（可能遇到无法识别含异常字符的目录名及文件名而失败)"_gbk),
      shell_(shell),
      projects_(shell.context) {
  set_tip(names_, "当需删除备份项目时，请先清除备份内容，然后保存即可"_gbk);
  names_->on_click([this] { select_project(); });
  names_->on_enter([this] { select_project(); });
  // The arrow keys move the highlight without loading a project.
  on_event(names_, QEvent::FocusOut, [this] { names_->set_current(static_cast<int>(projects_.selected())); });
  setLayout(vbox({grow(hbox({grow(vbox({"压缩项目列表"_gbk, grow(names_)})), grow(content_controls(), 3)})),
                  archive_controls(), closing_controls()}));
  set_initial_size(860, 540);
  show_project_names();
}

QLayout* BackupWindow::content_controls() {
  content_->on_edit([this] { projects_.set_content(content_->value()); });
  return vbox({hbox({make_button("add_folder", "增加欲压缩的目录"_gbk, [this] { add_folder(); }),
                     make_button("add_files", "增加欲压缩的文件"_gbk, [this] { add_files(); }), kStretch}),
               grow(content_)});
}

QLayout* BackupWindow::archive_controls() {
  set_tip(start_time_, "双击时可设定时间切换为当前日期推前90天（留空白时将不设定起始时间）。"_gbk);
  start_time_->setInputMask("9999.99.99 99:99:99");
  start_time_->setMinimumWidth(fontMetrics().horizontalAdvance("  0000.00.00 00:00:00  "));
  start_time_->on_edit([this] {
    projects_.set_start_text(start_time_->value());
    show_archive_name();
  });
  on_event(start_time_, QEvent::MouseButtonDblClick, [this] {
    projects_.move_start_back();
    show_start_time();
  });
  auto* choose = make_button("choose_archive", "录入(上次/新的)压缩至文件名(序列)"_gbk, [this] { choose_archive(); });
  set_tip(choose, "可通过录入上次形成的压缩至文件名，自动获得新的压缩至文件名"_gbk);
  // The paths that pass through it during a run must not resize the window.
  archive_name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  archive_name_->setMinimumHeight(2 * fontMetrics().lineSpacing());
  // The bar shows only while a run packs, and keeps its place meanwhile, so that nothing moves when it appears.
  progress_->setObjectName("progress");
  progress_->setTextVisible(false);
  QSizePolicy keeps_its_place = progress_->sizePolicy();
  keeps_its_place.setRetainSizeWhenHidden(true);
  progress_->setSizePolicy(keeps_its_place);
  progress_->hide();
  return vbox({hbox({"开始时间"_gbk, start_time_, "过滤文件自起始时间-, 格式:yyyy.mm.dd hh.mm.ss"_gbk, kStretch}),
               hbox({choose, grow(archive_name_)}), progress_, hbox({close_afterwards_, keep_start_time_, kStretch})});
}

QLayout* BackupWindow::closing_controls() {
  return hbox({grow(start_), make_button("store", "保存现场退出"_gbk, [this] { store_and_close(); }),
               make_button("quit", "退出"_gbk, [this] { reject(); }),
               make_button("help", "帮助"_gbk, [] { show_message(backup_help()); })});
}

void BackupWindow::select_project() {
  projects_.select(names_->current());
  if (projects_.on_new_row()) name_new_project();
  content_->set_value(projects_.content());
  content_->set_caret(0);
  keep_start_time_->setChecked(projects_.keeps_start_time());
  show_start_time();
  if (!projects_.check_last_archive()) choose_archive();
  projects_.check_archive_folder();
}

void BackupWindow::name_new_project() {
  const auto name = inputform(shell_, {.title = "请输入一个本备份项目的名字"_gbk, .shape = InputShape::Line});
  projects_.name_new_project(name.value_or(""));
  show_project_names();
}

void BackupWindow::show_project_names() {
  names_->set_items(projects_.names());
  names_->set_current(static_cast<int>(projects_.selected()));
}

void BackupWindow::show_archive_name() { set_caption(archive_name_, projects_.next_archive().text()); }

void BackupWindow::show_start_time() {
  start_time_->set_value(projects_.start_text());
  show_archive_name();
}

void BackupWindow::insert_line(const std::string& line) {
  const std::string before = content_->text_before_caret();
  content_->set_caret(before.size());
  content_->replace_selection((before.empty() || before.ends_with('\n') ? "" : kCrLf) + line + kCrLf);
  content_->setFocus();
}

void BackupWindow::add_folder() {
  const Path folder = getwindowdirectory(shell_.context);
  if (!folder.empty()) insert_line(folder_text(folder));
}

void BackupWindow::add_files() {
  for (const Path& file : get_file_names(shell_.context, "所有文件(*.*):*.*"_gbk, "选择文件"_gbk)) {
    insert_line(file.text());
  }
}

void BackupWindow::choose_archive() {
  const Path file = GetFileName(shell_.context, "hmx备份文件(*.hmxbkf):*.hmxbkf"_gbk,
                                "打包后形成的文件名,请不要另行包含after时间序列字样"_gbk, FileUse::Save);
  if (file.empty()) return;
  projects_.choose_archive(file);
  show_start_time();
}

void BackupWindow::run_project() {
  const std::string archive = projects_.next_archive().text();
  const auto show_step = [&](const ArchiveStep& step) {
    set_caption(archive_name_, archive + "<=" + std::string(step.name));
    progress_->setMaximum(static_cast<int>(step.total));
    progress_->setValue(static_cast<int>(step.number));
    progress_->show();
  };
  const bool written = projects_.run({[this](const std::string& phase) { set_caption(start_, phase); }, show_step});
  set_caption(start_, "压缩开始"_gbk);
  progress_->reset();
  progress_->hide();
  show_archive_name();
  if (!written) return;
  close_afterwards_->isChecked() ? store_and_close() : show_message("已备份文件完毕"_gbk);
}

void BackupWindow::store_and_close() {
  if (projects_.on_new_row() && !is_blank(projects_.content())) name_new_project();
  projects_.store();
  accept();
}

}  // namespace

void backupcompress(Shell& shell) { BackupWindow(shell).run(); }

}  // namespace quarn
