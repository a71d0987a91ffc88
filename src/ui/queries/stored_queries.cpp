/*
 * Lets the user manage the queries held in a document's accessory.cxvar and run one of them. The
 * list dialog works directly on that list, whereas the query dialog's settings are stored only
 * when its edit returns them. inquirecurrent joins the two by row index, and opens the table that
 * a run has written only after the query dialog is gone.
 */
#include "ui/queries/stored_queries.h"

#include "editor/open_documents.h"
#include "platform/text/chars.h"
#include "queries/query_list.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/settings_copy_menu.h"
#include "ui/queries/query_dialog.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestTitle = 80;
constexpr int kLeastWidth = 370;
constexpr int kMostWidth = 650;
constexpr int kHeight = 340;

std::string list_caption(const Document& document) {
  return "查询输出列表(所选记录数:"_gbk + std::to_string(returneditdbfreccount(document)) + "个)"_gbk;
}

// Edits the editor's list in place. It is accepted when the current row is to be opened.
class QueryListDialog final : public Dialog {
 public:
  explicit QueryListDialog(EditorWindow& editor)
      : Dialog("outprintlist", list_caption(editor.document())),
        editor_(editor),
        queries_(editor.document().accessory.cxvar),
        list_(new ListBox("list1")) {
    list_->on_double_click([this] { accept(); });
    list_->accept_drags_from(list_, [this](int target) { drop_on(target); });
    setLayout(hbox({grow(list_), buttons()}));
    setMinimumWidth(kLeastWidth);
    setMaximumWidth(kMostWidth);
    setFixedHeight(kHeight);
    show_rows(0);
  }

  // A negative row, as when none is current, counts as row 0.
  std::size_t current() const { return static_cast<std::size_t>(std::max(list_->current(), 0)); }

 private:
  QLayout* buttons() {
    return vbox({make_button("edit", "编缉查询参数//输出 "_gbk, [this] { accept(); }),
                 make_button("add", "新增"_gbk, [this] { add(); }),
                 make_button("duplicate", "复制新增"_gbk, [this] { changed(duplicate_query(queries_, current())); }),
                 make_button("delete", "删除"_gbk, [this] { changed(delete_query(queries_, current())); }),
                 make_button("copy", "复制当前至其它打开表"_gbk,
                             [this] { copythistoanothereditdbf(editor_, queries_[current()]); }),
                 kStretch, make_button("exit", "退出"_gbk, [this] { reject(); })});
  }

  void show_rows(std::size_t current) {
    std::vector<std::string> titles;
    for (const QuerySettings& query : queries_) titles.emplace_back(cut(query.cx_btm, kLongestTitle));
    list_->set_items(std::move(titles));
    list_->set_current(static_cast<int>(current));
  }

  // The list box holds copies of the titles, so every change to queries_ has to rebuild them.
  // current is the row that the list operation returned.
  void changed(std::size_t current) {
    show_rows(current);
    editor_.document().set_changed();
  }

  // Accepting at once opens the new query for editing: its row has been made current, and
  // outprintlist reads that row after the dialog closes.
  void add() {
    show_rows(add_query(queries_));
    accept();
  }

  // Only the first selected row moves. Dropping row 3 on row 1 calls move_query with 3 and 1; a
  // drop on itself or on a negative target changes nothing.
  void drop_on(int target) {
    const std::vector<int> dragged = list_->selected_rows();
    if (target >= 0 && !dragged.empty() && dragged.front() != target) {
      changed(move_query(queries_, dragged.front(), target));
    }
  }

  EditorWindow& editor_;
  QueryList& queries_;
  ListBox* list_;
};

std::optional<std::size_t> outprintlist(EditorWindow& editor) {
  QueryList& queries = editor.document().accessory.cxvar;
  // Gives an empty list one default query, so that there is a row to open.
  if (queries.empty()) queries.emplace_back();
  QueryListDialog dialog(editor);
  if (dialog.run()) return dialog.current();
  // Takes back the placeholder if it is still the only query and still has default settings. Two
  // default queries are kept.
  if (queries == QueryList(1)) queries.clear();
  return std::nullopt;
}

// Gives the table that a run has written, which ends the editing without storing the settings.
std::optional<Path> edit_stored_query(Shell& shell, Document& document, QuerySettings& query) {
  const AsCurrentEditor current(document);
  std::optional<Path> output;
  QueryDialog dialog(shell, query,
                     {.table_written =
                          [&](const Path& table) {
                            // Rejecting makes edit return nothing, so the settings are not stored;
                            // the filled output is what tells a finished run from a plain cancel.
                            output = table;
                            dialog.reject();
                          },
                      .source_text = document.file.fileproperty});
  shell.windows.place_at_random(dialog);
  if (const std::optional<QuerySettings> edited = dialog.edit()) {
    query = *edited;
    document.set_changed();
  }
  return output;
}

}  // namespace

void inquirecurrent(EditorWindow& editor) {
  Shell& shell = editor.shell();
  shell.windows.minicomputepointer();
  const std::optional<std::size_t> row = outprintlist(editor);
  if (!row) return;
  // A reference into the list itself, so edits land there without a copy back. The list must not
  // grow or shrink while the query dialog is open.
  QuerySettings& query = editor.document().accessory.cxvar[*row];
  default_to_visible_records(query);
  if (const auto table = edit_stored_query(shell, editor.document(), query)) open_output_table(shell, *table);
}

}  // namespace quarn
