/*
 * Runs a modal dialog of two pages: a list of the master's relations, and a list of candidates
 * from which a relation gets its source. Edits go to editing_, which keeps them when the dialog is
 * accepted and undoes them otherwise. The handlers work on the selected row and mostly end in
 * list_relations, which rebuilds the list and returns to the first page. A relation can be linked
 * while the dialog stays open, or handed back by its index to be linked afterwards.
 */
#include "ui/editor/relations/relations_dialog.h"

#include <QStackedLayout>

#include "editor/relations/related_source.h"
#include "editor/relations/relation_editing.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/shell.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// These two rows are the fixed texts that offer_candidates puts first; the open candidates follow
// from row 2 on.
constexpr int kFileCandidate = 0;
constexpr int kRecordSetCandidate = 1;
constexpr int kKeyPairLines = 3;

class RelationsDialog final : public Dialog {
 public:
  RelationsDialog(Shell& shell, Document& master, LinkRelation link_at_once)
      : Dialog("relationdbf", "双击选项建立关联"_gbk),
        shell_(shell),
        master_(master),
        editing_(master),
        link_at_once_(std::move(link_at_once)) {
    pages_->addWidget(list_page_);
    pages_->addWidget(input_page_);
    setLayout(vbox({pages_}));
    set_initial_size(760, 400);
    // Selects the last relation; with none the index is -1, which selects nothing.
    list_relations(static_cast<int>(editing_.relations().size()) - 1);
  }

  // Only confirm() sets confirmed_. Leaving by way of pause() is accepted too, so it keeps the
  // changes but gives no index.
  std::optional<std::size_t> ask() {
    if (run()) {
      editing_.keep_changes();
    } else {
      editing_.undo_changes();
    }
    return confirmed_;
  }

 private:
  using RowAction = void (RelationsDialog::*)(std::size_t);

  // An action that does nothing while no relation is selected.
  Action on_selected(RowAction action) {
    // The row is read when the action runs, not when it is made, so one action serves whatever is
    // selected then.
    return [this, action] {
      if (relations_->current() >= 0) (this->*action)(relations_->current());
    };
  }

  QWidget* make_list_page() {
    relations_->on_current_change([this] { show_selected(); });
    relations_->on_double_click(on_selected(&RelationsDialog::link_now));
    // The text is for display; it changes through the dialog that a double click opens.
    key_pair_->set_read_only();
    key_pair_->setFixedHeight(kKeyPairLines * key_pair_->fontMetrics().lineSpacing());
    // Put off until the double click has been handled, since ask_for_keys opens a dialog.
    on_event(key_pair_->viewport(), QEvent::MouseButtonDblClick,
             [this] { run_later(this, on_selected(&RelationsDialog::ask_for_keys)); });
    const std::string& hint =
        "<<-双击本框录入关联字段表达式  格式：当前数据表字段表达式<=>被关联数据表的字段表达式"_gbk;
    return make_panel(
        "list_page",
        vbox({grow(relations_), hbox({grow(key_pair_), grow(make_note("key_pair_hint", hint))}), open_with_table_,
              hbox({make_button("add", "新增"_gbk, [this] { offer_candidates(std::nullopt); }),
                    make_button("edit", "编缉"_gbk, [this] { edit_source(); }),
                    make_button("remove", "删除"_gbk, on_selected(&RelationsDialog::remove)), kStretch, pause_,
                    make_button("confirm", "确认(该关联)并退出"_gbk, [this] { confirm(); })})}));
  }

  QWidget* make_input_page() {
    candidates_->on_double_click([this] { take_candidate(); });
    return make_panel(
        "input_page",
        vbox({"双击以下各项拟录入关联备选"_gbk, grow(candidates_),
              hbox({kStretch, make_button("take", "确认"_gbk, [this] { take_candidate(); }),
                    make_button("back", "取消"_gbk, [this] { list_relations(relations_->current()); })})}));
  }

  void list_relations(int selected) {
    std::vector<std::string> texts;
    for (std::size_t relation = 0; relation < editing_.relations().size(); ++relation) {
      texts.push_back(editing_.list_text(relation));
    }
    relations_->set_items(std::move(texts));
    relations_->set_current(selected);
    // Called explicitly so that the key pair, check box and pause button match the rebuilt list
    // even if the row number is the same as before.
    show_selected();
    pages_->setCurrentWidget(list_page_);
  }

  void show_selected() {
    const int row = relations_->current();
    // With no row, the tests of selected below stop before row is used as an index, and the fields
    // are emptied and disabled.
    const bool selected = row >= 0;
    key_pair_->set_value(selected ? editing_.key_pair(row) : "");
    open_with_table_->setChecked(selected && editing_.relations()[row].open_with_table);
    open_with_table_->setEnabled(selected);
    pause_->setEnabled(selected && editing_.is_linked(row));
  }

  void offer_candidates(std::optional<std::size_t> replaced) {
    // Remembered for take_candidate, which adds a relation when this is empty and changes the
    // given one otherwise.
    replaced_ = replaced;
    std::vector<std::string> texts = {"此处输入欲关联的数据表"_gbk, "此处输入欲关联的记录集"_gbk};
    std::ranges::copy(editing_.open_candidates(), std::back_inserter(texts));
    candidates_->set_items(std::move(texts));
    candidates_->set_current(kFileCandidate);
    pages_->setCurrentWidget(input_page_);
  }

  void take_candidate() {
    const int row = candidates_->current();
    const std::string source = row == kFileCandidate        ? ask_for_file()
                               : row == kRecordSetCandidate ? ask_for_record_set("")
                                                            : candidates_->current_item();
    // A cancelled choice or a refused file leaves the candidates on show for another try.
    if (is_blank(source)) return;
    // add() gives the index of the new relation, which becomes the selected one.
    if (!replaced_) return list_relations(static_cast<int>(editing_.add(source)));
    editing_.set_source(*replaced_, source);
    editing_.set_key_pair(*replaced_, "");  // it was chosen for the fields of another table
    list_relations(static_cast<int>(*replaced_));
  }

  // These two give an empty text when nothing was chosen.
  std::string ask_for_file() {
    const Path file =
        predirgetfile(shell_.context, "数据表文件(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "关联数据表文件"_gbk);
    // A refused file ends like a cancelled choice, with an empty text.
    if (file.empty() || !editing_.admits_file(file)) return {};
    return TableStore::name_of(shell_.context.tables.locate(file.text()));
  }

  std::string ask_for_record_set(const std::string& text) {
    const BuilderResult result = jljtj(shell_, {.text = text, .caption = "请录入记录集"_gbk});
    return result.has_text() ? result.text : "";
  }

  // Takes one of three ways: with nothing selected it offers candidates for a new relation, for a
  // table it offers candidates to replace the source, and for a record set it opens the expression
  // builder on the present text.
  void edit_source() {
    const int row = relations_->current();
    if (row < 0) return offer_candidates(std::nullopt);
    if (!editing_.may_change_source(row)) return;
    const std::string& source = editing_.relations()[row].related;
    if (!is_record_set_source(source)) return offer_candidates(row);
    const std::string edited = ask_for_record_set(source);
    // An empty result keeps the old source. Unlike a newly taken candidate, an edited record set
    // keeps its key pair.
    if (!is_blank(edited)) editing_.set_source(row, edited);
    list_relations(row);
  }

  void ask_for_keys(std::size_t relation) {
    // The key dialog is given the records of both tables, so the source has to yield some before
    // the keys can be asked for.
    const std::optional<Table> records = related_records(master_, editing_.relations()[relation].related);
    if (!records) return show_message("请先输入正确的数据表或记录集"_gbk);
    const std::optional<std::string> keys = inputkey1key2(shell_, {.table_a = master_.visible_records(),
                                                                   .table_b = *records,
                                                                   .caption_a = "正在编缉的活动数据表"_gbk,
                                                                   .caption_b = editing_.list_text(relation),
                                                                   .key_pair = editing_.key_pair(relation)});
    // No value means that the dialog gave no keys, and the old pair stays.
    if (keys) editing_.set_key_pair(relation, *keys);
    show_selected();
  }

  void store_open_with_table(std::size_t relation) {
    editing_.set_open_with_table(relation, open_with_table_->isChecked());
  }

  void remove(std::size_t relation) {
    editing_.remove(relation);
    // Nothing is selected afterwards, so pressing the button again does not remove a neighbour.
    list_relations(-1);
  }

  void link_now(std::size_t relation) {
    // A relation that editing_ does not confirm is not linked. The list is rebuilt either way,
    // which also brings the pause button up to date.
    if (editing_.confirm(relation)) link_at_once_(relation);
    list_relations(static_cast<int>(relation));
  }

  void pause(std::size_t relation) {
    editing_.pause(relation);
    accept();
  }

  // The dialog closes and keeps its changes even when no row is selected or the relation is not
  // confirmed; the caller then gets no index.
  void confirm() {
    const int row = relations_->current();
    if (row >= 0 && editing_.confirm(row)) confirmed_ = row;
    accept();
  }

  Shell& shell_;
  Document& master_;
  RelationEditing editing_;
  LinkRelation link_at_once_;
  std::optional<std::size_t> replaced_;  // the relation whose source is being chosen; none for a new one
  std::optional<std::size_t> confirmed_;

  // Members are initialized in the order of their declaration. The boxes and buttons come before
  // the pages because make_list_page and make_input_page put them into layouts.
  ListBox* relations_ = new ListBox("relations");
  ListBox* candidates_ = new ListBox("candidates");
  TextBox* key_pair_ = new TextBox("key_pair");
  QCheckBox* open_with_table_ = make_check_box("open_with_table", "当主表打开时自动打开本关联表"_gbk, false,
                                               on_selected(&RelationsDialog::store_open_with_table));
  QPushButton* pause_ = make_button("pause", "暂停关联退出"_gbk, on_selected(&RelationsDialog::pause));
  QWidget* list_page_ = make_list_page();
  QWidget* input_page_ = make_input_page();
  QStackedLayout* pages_ = new QStackedLayout;
};

}  // namespace

std::optional<std::size_t> ask_for_relation(Shell& shell, Document& master, LinkRelation link_at_once) {
  return RelationsDialog(shell, master, std::move(link_at_once)).ask();
}

}  // namespace quarn
