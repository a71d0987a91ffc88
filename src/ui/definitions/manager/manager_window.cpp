/*
 * Shows the definitions library page by page and changes it through a working copy. The page, the
 * filter and the base record set go into rebuild_list, which fills aa_; show_items puts its items
 * into the list and show_current shows the selected one beside it. A row of list_ and an index
 * into aa_.items are the same number, so aa_ changes first and show_items follows. Typed text
 * takes effect through apply_boxes, which runs when a box is left and before the actions that work
 * on definitions.
 */
#include "ui/definitions/manager/manager_window.h"

#include <QFocusEvent>

#include "core/settings/settings.h"
#include "core/tables/temp_names.h"
#include "definitions/library/export.h"
#include "definitions/library/import.h"
#include "definitions/library/naming.h"
#include "definitions/library/saving.h"
#include "engine/library/definitions_file.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/definitions/manager/editing.h"
#include "ui/definitions/manager/flag_grid.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kGridRowHeight = 38;

// Runs action after the focus has gone from box to another control. It may open a message box, which must not happen
// in the middle of the click that took the focus.
void on_leaving(QWidget* box, Action action) {
  // Switching to another window, or opening a popup such as the box's own context menu, does not
  // count as leaving, so nothing runs then. Returning false lets the box still handle the event
  // itself.
  intercept_event(box, QEvent::FocusOut, [box, action](QEvent& event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) run_later(box, action);
    return false;
  });
}

}  // namespace

void manage_definitions(Shell& shell) {
  DefinitionsLibrary edited;
  {
    // The block ends the working copy's life before library_after_editing runs, so its library is
    // taken out into edited first. The engine's definitions are replaced however the window was
    // closed.
    WorkingCopy copy(shell.engine, library_to_edit(shell.engine));
    shell.windows.run_modal(std::make_unique<ManagerWindow>(shell, copy));
    edited = copy.library();
  }
  shell.engine.definitions() = library_after_editing(shell.context, edited);
}

ManagerWindow::ManagerWindow(Shell& shell, WorkingCopy& copy)
    : shell_(shell),
      copy_(copy),
      base_(copy),
      pages_(new OptionGroup("Optiongroup1", {"记录集"_gbk, "条件"_gbk, "字段"_gbk}, [this] { change_page(); })),
      filter_(new LineBox("Text1")),
      base_box_(new TextBox("Edit2")),
      list_(new ListBox("List1")),
      marks_note_(make_note(
          "Label2",
          "前缀为??者表示当前不可用；**表示检测到分组标志值为空值，因此可能需要修改有关字段数据。双击可观察。"_gbk)),
      text_(new TextBox("Edit1")),
      grid_(new FlagGrid(kGridRowHeight)),
      export_(make_button("Command9", "选择项目导出文件"_gbk, on_item(&ManagerWindow::export_item))) {
  setObjectName("editfztjjlj");
  set_title_buttons(*this, Qt::WindowCloseButtonHint);
  // A library without a file is named after the command that opened it, not after the program.
  set_title(this, file().text().empty() ? "记录集/条件/扩展字段之定义编缉"_gbk : file().text());
  // The order matters: the controls are laid out and connected before change_page fills the list
  // for the first time and settles which of them are visible.
  lay_out();
  connect_list();
  connect_boxes();
  change_page();
}

void ManagerWindow::lay_out() {
  auto* filter_note = make_label("Label1", "<-请输入记录集/条件/扩展字段标志值中所含字符以便过滤，也可不写"_gbk);
  auto* choose = make_button("Command6", "条件或字段所基于的记录集"_gbk, [this] { choose_base(); });
  base_box_->setFixedHeight(base_box_->fontMetrics().lineSpacing() * 4);
  // Both share one place. show_current makes the grid visible for a grouping, the text for other
  // definitions, and neither when nothing is selected.
  auto* shown = make_panel("", vbox({grow(text_), grow(grid_)}));
  auto* actions = hbox({
      make_button("Command2", "全新增加"_gbk, [this] { create(); }),
      make_button("Command1", "复制增加"_gbk, on_item(&ManagerWindow::copy)),
      make_button("Command4", "编缉"_gbk, [this] { edit(); }),
      make_button("Command5", "更名"_gbk, on_item(&ManagerWindow::rename)),
      make_button("Command3", "删除"_gbk, on_item(&ManagerWindow::remove)),
      kStretch,
  });
  auto* files = hbox({
      make_button("Command10", "导入文件"_gbk, [this] { import_file(); }),
      export_,
      kStretch,
      make_button("Command7", "确定退出"_gbk, [this] { savefile(); }),
      make_button("Command11", "另存为并退出"_gbk, [this] { savetoanotherfile(); }),
      make_button("Command8", "取消退出"_gbk, [this] { close_without_asking(); }),
  });
  setLayout(vbox({hbox({pages_, grow(filter_), filter_note}), hbox({choose, grow(base_box_)}), actions,
                  grow(hbox({grow(list_, 2), grow(shown, 3)})), marks_note_, files}));
}

void ManagerWindow::connect_list() {
  list_->on_current_change([this] { show_current(); });
  list_->on_double_click([this] { use_current(); });
  set_popup(list_, [this] {
    return MenuEntries{{"复制"_gbk, [this] { set_clipboard_text(list_->current_item()); }, list_->current() >= 0}};
  });
  // The focus makes the first row current without selecting it.
  intercept_event(list_, QEvent::FocusIn, [this](QEvent&) { return list_->current() < 0; });
}

void ManagerWindow::connect_boxes() {
  on_leaving(filter_, [this] { apply_boxes(); });
  on_leaving(base_box_, [this] { apply_boxes(); });
  text_->set_read_only();
  text_->set_popup([this] {
    return MenuEntries{{"复制"_gbk, [this] { text_->copy_selection(); }, text_->has_selection()}};
  });
}

// Builds aa_ anew from the page, the base and the filter, and ends with no item selected. The
// filter is kept without trailing blanks, the form in which apply_boxes compares it, so typing "ab
// " after "ab" causes no rebuild.
void ManagerWindow::rebuild_list() {
  applied_filter_ = trim_right(filter_->value());
  set_background(filter_, applied_filter_.empty() ? QColor(Qt::transparent) : palette().color(QPalette::Base));
  aa_ = createaa(shell_.engine, base_, static_cast<LibraryPage>(pages_->value()), applied_filter_);
  // The built list states its own page, which need not be the one asked for, so the option group
  // is made to follow it.
  pages_->set_value(static_cast<int>(aa_.page));
  marks_note_->setVisible(aa_.page == LibraryPage::ExtendedFields);
  show_items(-1);
}

// Fills the list from aa_.items. With -1 no row is made current. The direct call of show_current
// brings the right side up to date even if the row number is the same as before.
void ManagerWindow::show_items(int current) {
  std::vector<std::string> texts;
  for (const DefinitionItem& item : aa_.items) texts.push_back(item.text());
  list_->set_items(std::move(texts));
  if (current >= 0) list_->set_current(current);
  show_current();
}

void ManagerWindow::show_current() {
  // The grid's functions read view_ each time they are called, so the grid lets go of them before
  // view_ is emptied. The other way round, a repaint could read rows of a view that is gone.
  grid_->set_content({});
  view_.reset();
  if (const DefinitionItem* item = current_item()) {
    const DefinitionName name = item->name;
    const bool needs_values = name.kind == DefinitionKind::ValueGrouping;
    // Only a value grouping is shown against the base record set. For the other kinds
    // base_.records() is not even called.
    view_ = view_of_definition(copy_.library(), name, needs_values ? base_.records() : std::nullopt);
    text_->set_value(view_->text);
    const auto cell = [this](int row, int column) {
      return column == FlagGrid::kKey ? view_->rows[row].key : view_->rows[row].flag;
    };
    grid_->set_content({view_->key_heading, "字符型分组标志"_gbk, [this] { return int(view_->rows.size()); }, cell});
    // Stays visible once an item has been shown, until change_page hides it.
    export_->show();
  }
  set_tip(list_, view_ ? view_->tip : "");
  text_->setVisible(view_ && !view_->is_grouping());
  grid_->setVisible(view_ && view_->is_grouping());
}

// The pointer leads into aa_.items, so it must not be kept across an insertion, an erasure or
// rebuild_list.
DefinitionItem* ManagerWindow::current_item() { return list_->current() < 0 ? nullptr : &aa_.items[list_->current()]; }

// Applies the boxes first, since that may rebuild the list and change or drop the selection. The
// action gets its item by value, because copy and remove shift the elements of aa_.items while
// they still use it.
std::function<void()> ManagerWindow::on_item(void (ManagerWindow::*action)(DefinitionItem)) {
  return [this, action] {
    apply_boxes();
    if (!current_item()) return show_message("请选择其中一项"_gbk);
    (this->*action)(*current_item());
  };
}

void ManagerWindow::change_page() {
  export_->hide();
  // Must come before the rebuild, which reads base_.
  take_base_text();
  rebuild_list();
}

// Compares the text as base_ holds it, before and after. Only when that differs is the box
// rewritten, with what base_ made of the input.
bool ManagerWindow::take_base_text() {
  const std::string before = base_.text();
  base_.set_text(base_box_->value());
  if (base_.text() == before) return false;
  base_box_->set_value(base_.text());
  return true;
}

void ManagerWindow::apply_boxes() {
  // take_base_text stands first so that it runs on each page, though the list of record sets does
  // not depend on the base. There, a new base with the same filter causes no rebuild.
  const bool base_counts = take_base_text() && aa_.page != LibraryPage::Sets;
  if (!base_counts && trim_right(filter_->value()) == applied_filter_) return;

  // The click that took the focus from the box may have selected an item.
  const DefinitionName selected = current_item() ? current_item()->name : DefinitionName();
  // The rebuild replaces the items and clears the selection, which is why the name was copied out
  // before. If the new list lacks that name, nothing stays selected.
  rebuild_list();
  const auto found = std::ranges::find(aa_.items, selected, &DefinitionItem::name);
  if (found != aa_.items.end()) show_items(static_cast<int>(found - aa_.items.begin()));
}

void ManagerWindow::choose_base() {
  const std::optional<std::string> text = build_record_set(shell_, {});
  if (!text) return;
  base_box_->set_value(*text);
  base_.set_text(*text);
  rebuild_list();
}

// On the page of record sets a double click appends the item's reference to the base text; that
// list does not depend on the base, so no rebuild is needed. On the other pages it opens the
// records without a flag, as a temporary table, for an item marked so, and does nothing for the
// rest.
void ManagerWindow::use_current() {
  const DefinitionItem* item = current_item();
  if (item && aa_.page == LibraryPage::Sets) {
    base_box_->set_value(base_box_->trimmed() + item->name.reference());
    base_.set_text(base_box_->value());
  } else if (item && item->mark == ListMark::EmptyFlags) {
    const std::optional<Table> base = base_.records();
    const auto records = base ? records_without_flag(shell_.engine, *base, item->name) : std::nullopt;
    if (!records) return;
    shell_.services.edit_table_modally(shell_.context.tables.locate(store_temp_table(shell_.context, *records)));
  }
}

void ManagerWindow::create() {
  apply_boxes();
  const std::optional<DefinitionName> name = create_definition(shell_, copy_, base_, aa_.page);
  if (!name) return;
  aa_.items.push_back({*name});
  // The count is still that of the old rows: with 3 items before, the new one has index 3 and is
  // selected. It is added at the end even if the filter would not match it.
  show_items(list_->count());
}

void ManagerWindow::edit() {
  apply_boxes();
  if (!current_item()) return show_message("请选择左边列表之中的条目"_gbk);
  // Lets the editor start at the grid row the user was on. Without a current row, as for a
  // definition shown as text, a default GroupingRow goes in.
  const int row = grid_->row();
  const GroupingRow start = row < 0 ? GroupingRow() : GroupingRow{row, view_->rows[row].key};
  editfztjjlj(shell_, copy_, base_, current_item()->name, start);
  show_current();
}

void ManagerWindow::copy(DefinitionItem item) {
  const std::optional<DefinitionName> name = sdcopyname(copy_.library(), shell_.context.host, item.name);
  if (!name) return;
  copy_.copy(item.name, name->name);
  // The copy goes right below its source with the same mark, and the source stays selected:
  // copying row 2 puts the copy at row 3.
  aa_.items.insert(aa_.items.begin() + list_->current() + 1, {*name, item.mark});
  show_items(list_->current());
}

void ManagerWindow::rename(DefinitionItem item) {
  const std::optional<DefinitionName> name = rename_definition(shell_, copy_, item.name);
  if (!name) return;
  // The parameter is a copy that still has the old name, so the entry in aa_ is changed through
  // current_item.
  current_item()->name = *name;
  show_items(list_->current());
}

void ManagerWindow::remove(DefinitionItem item) {
  if (!copy_.remove(item.name)) return;
  aa_.items.erase(aa_.items.begin() + list_->current());
  // The list still has its old rows here, so current is the removed row. Removing row 4 of 0 to 4
  // selects min(4, 3) = 3, and removing the sole item gives -1, no selection.
  show_items(std::min<int>(list_->current(), std::ssize(aa_.items) - 1));
}

void ManagerWindow::export_item(DefinitionItem item) {
  const Path target = GetFileName(shell_.context, "文本(*.txt):*.txt;数据表(*.dbf):*.dbf;电子表格(*.xls):*.xls"_gbk,
                                  "导出文件名"_gbk, FileUse::Save);
  export_definition(shell_.engine, item.name, target);
}

void ManagerWindow::import_file() {
  const std::string& filter = "字段条件记录集文件(*.fztjjlj):*.fztjjlj;表文件(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk;
  const Path source = GetFileName(shell_.context, filter, "导入文件"_gbk);
  if (source.empty()) return;
  import_definitions(copy_, source);
  rebuild_list();
}

Path ManagerWindow::file() const { return definitions_file(shell_.context); }

bool ManagerWindow::fileisreadonly() const { return definitions_file_is_read_only(shell_.context); }

Path ManagerWindow::choose_definitions_file(std::string_view title) {
  // The definitions file belongs with the data folder's tables.
  return GetFileName(shell_.context, "字段条件记录集文件(*.fztjjlj):*.fztjjlj"_gbk, title, FileUse::Save,
                     shell_.context.settings.jbxx_dir);
}

bool ManagerWindow::save_changes() {
  return keep_definitions(copy_, [this](auto title) { return choose_definitions_file(title); });
}

void ManagerWindow::savefile() {
  // Without a successful save the window stays open with its changes.
  if (save_changes()) close_without_asking();
}

void ManagerWindow::savetoanotherfile() {
  if (save_definitions_as(copy_, [this](auto title) { return choose_definitions_file(title); })) close_without_asking();
}

void ManagerWindow::close_without_asking() {
  // Set before close, so that confirm_close lets the window go without asking.
  closing_ = true;
  close();
}

bool ManagerWindow::confirm_close() {
  if (closing_ || !copy_.datachanged()) return true;
  shell_.windows.minicomputepointer();
  shell_.windows.show(*this);
  const Answer answer = show_question({.text = "是否需要存储?"_gbk, .buttons = Buttons::YesNoCancel});
  // No closes and gives up the changes, Yes closes only if they could be saved, and Cancel keeps
  // the window open.
  return answer == Answer::No || (answer == Answer::Yes && save_changes());
}

}  // namespace quarn
