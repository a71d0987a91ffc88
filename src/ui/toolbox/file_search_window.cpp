#include "ui/toolbox/file_search_window.h"

#include "core/settings/settings.h"
#include "editor/files/table_choice.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "queries/deduction_summary.h"
#include "toolbox/search/file_details.h"
#include "toolbox/search/found_tables.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/file_list_rename.h"
#include "ui/core/folder_bars.h"
#include "ui/core/input_form.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/select_list.h"
#include "ui/editor/table_editors.h"
#include "ui/toolbox/search_list_view.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

const std::string& usual_title() { return "查找过滤文件"_gbk; }

class FileSearchWindow : public Dialog {
 public:
  explicit FileSearchWindow(Shell& shell);

 private:
  QLayout* filter_controls();
  QLayout* action_controls();
  MenuEntries details_menu();

  void show_list();
  void show_step(const std::string& words);
  void filter(SearchFilter kind);
  void sort();
  void choose_folder();
  void list_folder(const Path& folder);
  void show_details(bool single);

  void open_selected();
  void open_file(const Path& file);
  void open_record_set(const std::string& operands);
  void open_summary(const std::string& operands);
  void export_list();

  Shell& shell_;
  Context& context_;
  SearchList list_;
  SearchListView* view_ = new SearchListView(list_, [this](bool single) { show_details(single); });
  TextBox* details_ = new TextBox("edit1");
  LineBox* words_ = new LineBox("words");
  QPushButton* back_ = make_button("back", "←"_gbk, [this] { show_step(list_.go_back()); });
  QPushButton* forward_ = make_button("forward", "→"_gbk, [this] { show_step(list_.go_forward()); });
  // In the order of SearchOrder.
  OptionGroup* order_ =
      new OptionGroup("order",
                      {"按文件时间排序"_gbk, "按文件名排序"_gbk, "按路径名+文件名排序"_gbk, "按后缀名排序"_gbk,
                       "按文件长度排序"_gbk, "恢复原序(不排序)"_gbk, "按文件名长排序"_gbk},
                      [this] { sort(); });
};

FileSearchWindow::FileSearchWindow(Shell& shell)
    : Dialog("lookupdbffile", usual_title()), shell_(shell), context_(shell.context), list_(shell.context) {
  on_signal(view_, &QTableView::doubleClicked, [this] { open_selected(); });
  details_->set_popup([this] { return details_menu(); });
  QSplitter* panes = splitter(Qt::Horizontal, {grow(view_, 3), grow(details_)});
  setLayout(vbox({filter_controls(), grow(panes), order_, action_controls()}));
  panes->setSizes({880, 300});
  setMinimumSize(883, 457);
  set_initial_size(1200, 560);

  list_.add(recent_files(context_), SearchScope::OwnFiles, EarlierRows::Clear, "");
  order_->set_value(-1);
  show_list();
}

QLayout* FileSearchWindow::filter_controls() {
  set_tip(words_,
          "包含字串“A”或者字串“B”时，格式为“A B”(以空格分隔)。其中，在[过滤含路径文件名]时，可含用通配符*?"_gbk);
  return hbox({grow(words_), make_button("by_folder", "过滤路径名"_gbk, [this] { filter(SearchFilter::Folder); }),
               make_button("by_name", "过滤文件名"_gbk, [this] { filter(SearchFilter::Name); }),
               make_button("by_content", "过滤文件内容"_gbk, [this] { filter(SearchFilter::Content); }),
               with_tip(back_, "向前"_gbk), with_tip(forward_, "向后"_gbk)});
}

QLayout* FileSearchWindow::action_controls() {
  auto* folders = make_button("folders", "选择/添加路径文件"_gbk, [this] { choose_folder(); });
  set_tip(folders, "右键选择常用目录"_gbk);
  set_popup(folders, [this] {
    if (context_.settings.jb_dirfreq.empty()) return MenuEntries();
    return favourite_folder_bars(context_, [this](const Path& folder) { list_folder(folder); });
  });
  const auto open_as_record_set = [this] { open_record_set(operands_of_files(context_, view_->selected_paths())); };
  return hbox({folders, make_button("record_set", "所选文件形成记录集表达式"_gbk, open_as_record_set),
               make_button("export", "导出文件列表"_gbk, [this] { export_list(); }), kStretch,
               make_button("open", "打开"_gbk, [this] { open_selected(); }),
               make_button("quit", "退出"_gbk, [this] { reject(); })});
}

MenuEntries FileSearchWindow::details_menu() {
  const std::string text = details_->value();
  if (is_blank(text)) return {};
  const auto for_files = [this](const std::string& caption, Action action) {
    return MenuEntry{.caption = caption, .action = std::move(action), .shown = !list_.lists_folders()};
  };
  const auto tables = [this, text] { return operands_of_listed_tables(context_, text); };
  return {{.caption = "复制"_gbk, .action = [this] { details_->copy_selection(); }, .shown = details_->has_selection()},
          {"导出至便笺"_gbk, [this, text] { show_floating_text(shell_, "编缉便笺"_gbk, text); }},
          for_files("汇总所列数据表至屏幕"_gbk, [this, text] { sumtalkdeduct(context_, text); }),
          for_files("所列数据表汇总并形成汇总表"_gbk, [this, tables] { open_summary(tables()); }),
          for_files("所列数据表形成记录集表达式"_gbk, [this, tables] { open_record_set(tables()); }),
          for_files("复制所列文件"_gbk, [this, text] { filelistrename(shell_, text, FileTransfer::Copy); }),
          for_files("重命名（移动）所列文件"_gbk,
                    [this, text] { filelistrename(shell_, text, FileTransfer::Move, details_); }),
          {"打开选定文本字串所示文件(目录/记录集)"_gbk, [this] { openafile22(shell_, details_->selected_text()); }}};
}

void FileSearchWindow::show_list() {
  view_->show_list();
  back_->setEnabled(list_.can_go_back());
  forward_->setEnabled(list_.can_go_forward());
}

void FileSearchWindow::show_step(const std::string& words) {
  words_->set_value(words);
  show_list();
}

void FileSearchWindow::filter(SearchFilter kind) {
  const std::string shown = kind == SearchFilter::Content ? words_->trimmed() : upper(words_->trimmed());
  const bool narrowed = list_.filter(kind, words_->value(), [&](int percent) {
    set_title(this, "查找过滤文件（过滤‘"_gbk + shown + "’进度:"_gbk + std::to_string(percent) + "%）"_gbk);
  });
  set_title(this, usual_title());
  if (narrowed) show_list();
}

void FileSearchWindow::sort() {
  list_.sort(static_cast<SearchOrder>(order_->value()));
  show_list();
}

void FileSearchWindow::choose_folder() {
  const Path folder = getwindowdirectory(context_, "请选择一个文件夹"_gbk, context_.settings.jbxx_predir);
  if (!folder.empty()) list_folder(folder);
}

void FileSearchWindow::list_folder(const Path& folder) {
  const FolderSearchOffer offer(context_, folder);
  const std::optional<Picking> picked = selectlist(offer.picking(), "选定搜索选项及子目录"_gbk);
  const FolderSearch search = picked ? offer.search_for(*picked) : FolderSearch();
  if (search.folders.empty()) return;
  const bool clear = ask_yes_no("是否先清除目前文件列表？"_gbk + "\r" + "是：先清除  "_gbk + "\r" +
                                "否：在现有文件列表基础上添加"_gbk);
  list_.add(search_folders(context_, search), search.scope, clear ? EarlierRows::Clear : EarlierRows::Keep,
            words_->value());
  order_->set_value(-1);
  show_list();
  view_->selectRow(static_cast<int>(list_.size()) - 1);
}

void FileSearchWindow::show_details(bool single) {
  if (!single) return details_->set_value(join(view_->selected_paths(), kCrLf));
  const auto text = found_file_details(context_, list_, view_->selected_positions().front(), words_->trimmed());
  if (text) details_->set_value(*text);
}

void FileSearchWindow::open_selected() {
  for (const std::string& text : view_->selected_paths()) {
    const Path path = Path::from_text(text);
    if (!list_.lists_folders()) {
      open_file(path);
    } else if (folder_exists(context_.files, path)) {
      for (const Path& file : get_file_names(context_, "所有文件(*.*):*.*"_gbk, "打开文件"_gbk, path)) open_file(file);
    }
  }
}

// The final "." keeps a file without extension from being taken for the table of that name.
void FileSearchWindow::open_file(const Path& file) { openafile(shell_, TableStore::name_of(file)); }

void FileSearchWindow::open_record_set(const std::string& operands) {
  if (!operands.empty()) TableEditors::of(shell_).open_record_set(appended_tables_expression(operands));
}

void FileSearchWindow::open_summary(const std::string& operands) {
  if (operands.empty()) return;
  const std::string expression = table_summary_expression(operands);
  const std::optional<Table> summary = evaluate_record_set(shell_.engine, expression);
  if (summary) TableEditors::of(shell_).open(temporary_table(context_, *summary, expression));
}

void FileSearchWindow::export_list() {
  const Table table = search_list_table(
      context_, list_, [this](int percent) { set_title(this, "导出进度:"_gbk + std::to_string(percent) + "%）"_gbk); });
  set_title(this, usual_title());
  TableEditors::of(shell_).open(temporary_table(context_, table));
}

}  // namespace

void lookupdbffile(Shell& shell) { shell.windows.add_tool(std::make_unique<FileSearchWindow>(shell)); }

}  // namespace quarn
