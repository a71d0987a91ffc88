#include "ui/toolbox/restore_window.h"

#include <QTreeView>

#include "platform/files/file_operations.h"
#include "toolbox/backup/restore_run.h"
#include "ui/core/file_dialogs.h"
#include "ui/toolbox/restore_tree_model.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class RestoreWindow : public Dialog {
 public:
  RestoreWindow(Context& context, ArchiveCatalog catalog);

 private:
  void set_up_view();
  QLayout* buttons();
  RestoreTree filtered_tree() const;
  void rebuild_tree();
  void show_top();
  void find_next();
  void toggle_all_files();
  // Under the caption and the green label that tell that Escape interrupts.
  void while_interruptible(const std::function<void()>& work);
  void restore_to(const Path& folder);
  void restore_to_new_folder();
  void export_names();

  Context& context_;
  const ArchiveCatalog catalog_;
  QCheckBox* newest_only_ =
      make_check_box("newest_only", "以最新备份文件中对象为准"_gbk, true, [this] { rebuild_tree(); });
  QCheckBox* files_only_ = make_check_box("files_only", "只显示有文件项的对象"_gbk, false, [this] { rebuild_tree(); });
  RestoreTreeModel model_{filtered_tree()};
  QTreeView* view_ = new QTreeView;
  QLabel* info_ = make_label("info", "");
  LineBox* sought_ = new LineBox("sought", "", kMaxTextWidth);
  RestoreTree::NodeId prenc_ = RestoreTree::kRoot;  // the node that a search starts from
  bool showallfile_ = false;                        // every folder has been expanded
};

RestoreWindow::RestoreWindow(Context& context, ArchiveCatalog catalog)
    : Dialog("restorebkffile", "请选择需要被恢复的文件（夹）"_gbk), context_(context), catalog_(std::move(catalog)) {
  set_up_view();
  info_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* find = make_button("find", "查找含字符（下一个）文件"_gbk, [this] { find_next(); });
  set_tip(find, "若搜索文本框留空，则显示/不显示所有文件（不含目录）"_gbk);
  setLayout(vbox({grow(view_), info_, hbox({newest_only_, files_only_, grow(sought_), find}), buttons()}));
  newest_only_->setVisible(catalog_.has_file_list);
  add_maximize_button();
  set_initial_size(820, 560);
}

void RestoreWindow::set_up_view() {
  view_->setObjectName("tree");
  view_->setHeaderHidden(true);
  view_->setUniformRowHeights(true);
  view_->setModel(&model_);
  on_signal(view_, &QTreeView::clicked, [this] {
    prenc_ = RestoreTreeModel::node_at(view_->currentIndex());
    if (prenc_ != RestoreTree::kRoot) set_caption(info_, model_.tree().description(prenc_));
  });
  // A tick also changes the nodes below it.
  on_signal(&model_, &RestoreTreeModel::dataChanged, [this] { view_->viewport()->update(); });
  show_top();
}

QLayout* RestoreWindow::buttons() {
  const auto restore_in_place = [this] {
    if (ask_yes_no("确认恢复到原目录？"_gbk)) restore_to(Path());
  };
  return hbox({make_button("to_new_folder", "所选文件恢复到新目录"_gbk, [this] { restore_to_new_folder(); }),
               make_button("in_place", "所选文件恢复到原目录位置"_gbk, restore_in_place),
               make_button("export", "导出所选文件信息至数据表"_gbk, [this] { export_names(); }), kStretch,
               make_button("quit", "退出"_gbk, [this] { reject(); })});
}

RestoreTree RestoreWindow::filtered_tree() const {
  show_wait_message("正在形成文件节点，请耐心等等...."_gbk);
  RestoreTree tree(catalog_,
                   {.without_outdated = newest_only_->isChecked(), .without_empty_folders = files_only_->isChecked()});
  show_wait_message("");
  return tree;
}

void RestoreWindow::rebuild_tree() {
  model_.set_tree(filtered_tree());
  prenc_ = RestoreTree::kRoot;
  show_top();
}

void RestoreWindow::show_top() {
  view_->collapseAll();
  view_->expand(model_.index_of(RestoreTree::kRoot));
  showallfile_ = false;
}

void RestoreWindow::find_next() {
  if (sought_->trimmed().empty()) return toggle_all_files();
  const auto found = model_.tree().find_after(prenc_, sought_->trimmed());
  prenc_ = found.value_or(RestoreTree::kRoot);
  if (!found) return show_message("已搜索到最后"_gbk);
  view_->setCurrentIndex(model_.index_of(*found));
  view_->scrollTo(view_->currentIndex());
  view_->setFocus();
}

void RestoreWindow::toggle_all_files() {
  if (showallfile_) return show_top();
  view_->expandAll();
  showallfile_ = true;
}

void RestoreWindow::while_interruptible(const std::function<void()>& work) {
  set_title(this, "按ESC键后中断退出..."_gbk);
  const QPalette usual = info_->palette();
  set_background(info_, QColor(128, 255, 128));
  work();
  info_->setPalette(usual);
}

void RestoreWindow::restore_to(const Path& folder) {
  while_interruptible([&] {
    restore_ticked(context_, model_.tree(), folder, [this](const ArchiveStep& step) {
      set_caption(info_, std::to_string(step.number) + "/" + std::to_string(step.total) + " " + std::string(step.name));
    });
  });
}

void RestoreWindow::restore_to_new_folder() {
  const Path folder = getwindowdirectory(context_);
  if (!folder.empty()) restore_to(folder);
}

void RestoreWindow::export_names() {
  const Path name =
      GetFileName(context_, "数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "需导出生成的新文件"_gbk, FileUse::Save);
  if (!name.empty()) while_interruptible([&] { export_ticked(context_, model_.tree(), name); });
}

}  // namespace

void restorebkffile(Shell& shell) {
  Context& context = shell.context;
  const std::vector<Path> archives =
      get_file_names(context, "hmx备份文件(*.hmxbkf):*.hmxbkf"_gbk, "请选择多个或一个hmx备份文件"_gbk);
  if (archives.empty() || !file_exists(context.files, archives.front())) return;
  ArchiveCatalog catalog = read_archive_catalog(context, archives);
  if (!catalog.interrupted) RestoreWindow(context, std::move(catalog)).run();
}

}  // namespace quarn
