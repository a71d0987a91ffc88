/*
 * Edits a copy of the table's stored grouping lists in a modal dialog and passes it on for storing
 * when the dialog is confirmed. The full texts live in bblist_; adding, copying, editing and
 * removing change that vector and then call show_lists, which refills the list box, so that row n
 * keeps standing for element n. The selected row doubles as the choice of the current list. The
 * expression builder supplies new and changed texts.
 */
#include "ui/editor/tree/tree_list_dialog.h"

#include "editops/tree/tree_settings.h"
#include "editor/view_export.h"
#include "platform/text/chars.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/settings_copy_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// Limit in bytes for what a row shows; editing, duplicating and copying take the full text from
// bblist_.
constexpr std::size_t kShownBytes = 100;

class TreeListDialog final : public Dialog {
 public:
  explicit TreeListDialog(EditorWindow& window)
      : Dialog("treeviewlist",
               "树型分组表达式列表(记录数:"_gbk + std::to_string(returneditdbfreccount(window.document())) + "个)"_gbk),
        window_(window),
        list_(new ListBox("List1")),
        remove_(make_button("Command1", "删除"_gbk, [this] { remove(); })),
        duplicate_(make_button("Command2", "复制新增"_gbk, [this] { duplicate(); })),
        edit_(make_button("Command4", "编缉"_gbk, [this] { edit(); })) {
    auto* add_button = make_button("Command3", "新增"_gbk, [this] { add(); });
    auto* copy_button = make_button("Command6", "复制当前至其它打开表"_gbk, [this] { copy_to_other_table(); });
    auto* ok = make_button("Command5", "确定退出"_gbk, [this] { accept(); });
    setLayout(vbox({grow(list_), hbox({add_button, edit_, duplicate_, remove_, kStretch, copy_button, ok})}));

    TreeLists stored = stored_tree_lists(window.document().accessory);
    bblist_ = std::move(stored.lists);
    // Comes last, since show_lists needs the list box and the three buttons. A stored state
    // without a current list becomes row -1, no selection.
    show_lists(stored.current ? static_cast<int>(*stored.current) : -1);
  }

  TreeLists lists() const {
    return {bblist_, list_->current() < 0 ? std::nullopt : std::optional<std::size_t>(list_->current())};
  }

 private:
  void show_lists(int current) {
    std::vector<std::string> shown;
    for (const std::string& list : bblist_) shown.emplace_back(cut(list, kShownBytes));
    list_->set_items(std::move(shown));
    list_->set_current(current);
    // Non-empty lists can still have no selected row, so the handlers behind these buttons check
    // for a negative row themselves.
    for (QPushButton* button : {remove_, duplicate_, edit_}) button->setEnabled(!bblist_.empty());
  }

  // Nothing when the builder is closed, or left empty.
  std::optional<std::string> ask_for_list(const std::string& text) {
    const BuilderResult result = jljtj(
        window_.shell(),
        {.mode = BuilderMode::FieldList,
         .text = text,
         .source = savetodbf(window_.document()),
         .caption =
             "输入用于树型分支的各字段表达式列表:字段表达式1,字段表达式2,...,字段表达式n。注意若表达式为“现有字段=某值”的逻辑判断表达式，可写为“(现有字段=某值)”"_gbk});
    if (!result.has_text()) return std::nullopt;
    return std::string(trim(result.text));
  }

  // Takes its text by value: duplicate passes an element of bblist_ itself, which push_back could
  // move while growing. The new last row becomes the selected one.
  void append(std::string list) {
    bblist_.push_back(std::move(list));
    show_lists(static_cast<int>(bblist_.size()) - 1);
  }

  void add() {
    if (const std::optional<std::string> list = ask_for_list("")) append(*list);
  }

  void duplicate() {
    if (list_->current() >= 0) append(bblist_[list_->current()]);
  }

  void edit() {
    const int row = list_->current();
    if (row < 0) return;
    // Closing the builder or leaving it empty keeps the old text.
    bblist_[row] = ask_for_list(bblist_[row]).value_or(bblist_[row]);
    show_lists(row);
  }

  void remove() {
    const int row = list_->current();
    if (row < 0) return;
    bblist_.erase(bblist_.begin() + row);
    // Selects the row that moved up, or the new last one: removing row 2 of 3 gives min(2, 1) = 1,
    // and removing the sole row gives -1.
    show_lists(std::min(row, static_cast<int>(bblist_.size()) - 1));
  }

  void copy_to_other_table() {
    std::optional<SettingsRow> selected;
    if (list_->current() >= 0) selected = CopiedTreeList{bblist_[list_->current()]};
    copythistoanothereditdbf(window_, selected);
  }

  EditorWindow& window_;
  std::vector<std::string> bblist_;  // the whole lists, of which the rows show the beginnings
  ListBox* list_;
  QPushButton* remove_;
  QPushButton* duplicate_;
  QPushButton* edit_;
};

}  // namespace

std::string treeviewlist(EditorWindow& window) {
  TreeListDialog dialog(window);
  return dialog.run() ? store_tree_lists(window.document(), dialog.lists()) : "";
}

}  // namespace quarn
