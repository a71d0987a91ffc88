/*
 * Opens table editors from files, record set expressions or lists of both, and finds those already
 * open. The ways in reduce their input to a TableToOpen, from which make_window builds a document
 * and its window. The window is then handed to the shell, either as one among others or modally,
 * and begin_editing follows once it is there. Lookups go through the shell's list of windows, so
 * no second list has to be kept here.
 */
#include "ui/editor/table_editors.h"

#include <QApplication>

#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "editor/dialogs/option_rules.h"
#include "editor/files/table_choice.h"
#include "engine/record_sets.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "ui/core/input_form.h"
#include "ui/definitions/expression_builder.h"
#include "ui/widgets/widgets.h"

namespace quarn {

// The main window holds the one instance as a direct child. The first call creates it, and Qt's
// parent ownership deletes it along with that window.
TableEditors& TableEditors::of(Shell& shell) {
  auto* editors = shell.main_window.findChild<TableEditors*>({}, Qt::FindDirectChildrenOnly);
  return editors ? *editors : *new TableEditors(shell);
}

TableEditors::TableEditors(Shell& shell) : QObject(&shell.main_window), shell_(shell), documents_(shell.engine) {
  documents_.in_front = [this] { return current() ? &current()->document() : nullptr; };
}

EditorWindow* TableEditors::open(const std::optional<TableToOpen>& table) {
  shell_.windows.minicomputepointer();
  std::unique_ptr<EditorWindow> made = table ? make_window(*table) : nullptr;
  // Covers a choice that gave no table as well as a table that was not admitted or could not be
  // opened.
  if (!made) return nullptr;
  EditorWindow& window = shell_.windows.add(std::move(made));
  window.begin_editing();
  return &window;
}

EditorWindow* TableEditors::open_file(const Path& file) {
  shell_.windows.minicomputepointer();
  // A file that is open already is brought forward instead of getting a second window.
  EditorWindow* window = show_if_open(file);
  return window ? window : open(choose(file));
}

void TableEditors::open_record_set(std::string_view expression) {
  shell_.windows.minicomputepointer();
  const BuilderResult built = jljtj(shell_, {.text = std::string(expression)});
  // Goes on only when the builder ended by counting the records and gave a table; the user then
  // agrees to the count before the window opens.
  if (built.outcome != BuilderOutcome::Counted || !built.table) return;
  if (!ask_yes_no("记录"_gbk + std::to_string(built.count) + "个"_gbk + "\n\n\n\n")) return;
  open(choose_record_set(shell_.context, *built.table, built.text));
}

void TableEditors::open_listed(std::string_view list) {
  for (const std::string& entry : option_list_entries(list)) {
    // An entry such as "<<a>>b" is taken as a record set, and one without both marks as a file.
    if (entry.starts_with("<<") && contains(entry, ">>")) {
      open_listed_record_set(entry);
    } else {
      open_listed_file(Path::from_text(entry));
    }
  }
}

void TableEditors::edit_modally(const Path& file) {
  if (show_if_open(file)) return;
  const std::optional<TableToOpen> table = choose(file);
  std::unique_ptr<EditorWindow> window = table ? make_window(*table) : nullptr;
  if (!window) return;
  // Queued beforehand because run_modal keeps control until the window closes; begin_editing then
  // runs inside its event loop.
  run_later(window.get(), [shown = window.get()] { shown->begin_editing(); });
  shell_.windows.run_modal(std::move(window));
}

std::vector<EditorWindow*> TableEditors::windows() const {
  std::vector<EditorWindow*> found;
  for (DocumentWindow* window : shell_.windows.documents()) {
    // The shell lists other kinds of document windows too, and the cast leaves those out.
    if (auto* editor = dynamic_cast<EditorWindow*>(window)) found.push_back(editor);
  }
  return found;
}

EditorWindow* TableEditors::window_of(const Document& document) const {
  for (EditorWindow* window : windows()) {
    if (&window->document() == &document) return window;
  }
  return nullptr;
}

EditorWindow* TableEditors::window_at(QPoint position) const {
  const QWidget* under = shell_.main_window.childAt(shell_.main_window.mapFromGlobal(position));
  for (EditorWindow* window : windows()) {
    // childAt gives the innermost widget at the point, or null outside the main window, so the
    // editor is found as its ancestor.
    if (under && window->isAncestorOf(under)) return window;
  }
  return nullptr;
}

EditorWindow* TableEditors::show_if_open(const Path& file) {
  const Document* document = documents_.find(shell_.context.tables.locate(file.text()));
  EditorWindow* window = document ? window_of(*document) : nullptr;
  if (window) shell_.windows.show(*window);
  return window;
}

void TableEditors::open_listed_record_set(const std::string& expression) {
  const std::optional<Table> records = evaluate_record_set(shell_.engine, expression);
  if (!records) return show_message("无法打开记录集:"_gbk + "\n" + expression);
  screendisp(shell_.context, "自动打开记录集表达式："_gbk + expression + kCrLf);
  open(temporary_table(shell_.context, *records, expression));
}

void TableEditors::open_listed_file(const Path& file) {
  const Services& services = shell_.services;
  // Extensions decide who opens the file: inq, txt and prg go to their services, and the rest is
  // opened as a table.
  if (file.has_extension("inq")) {
    services.openinquire(file);
  } else if (file.has_extension("txt") || file.has_extension("prg")) {
    services.openprogram(file, MissingFile::Report);
  } else {
    open_file(file);
  }
}

std::optional<TableToOpen> TableEditors::choose(const Path& file) {
  const ChosenTable chosen = choose_table_file(shell_.context, file.text());
  // A file whose properties can be shown stays in the history. One that gives neither properties
  // nor a table is removed from it.
  if (!chosen.file_properties.empty()) {
    show_long_text(shell_, "无法打开文件的属性"_gbk, chosen.file_properties);
  } else if (!chosen.table) {
    history_of(shell_.context.settings, HistoryKind::Tables).remove(file.text());
  }
  return chosen.table;
}

std::unique_ptr<EditorWindow> TableEditors::make_window(const TableToOpen& table) {
  // Admission is tested first, so a refused table is never opened.
  std::unique_ptr<Document> document = admit_table(documents_, table) ? open_document(documents_, table) : nullptr;
  if (!document) return nullptr;
  auto window = std::make_unique<EditorWindow>(*this, std::move(document));
  // Stays in force until the function returns, so the features are made and the window is prepared
  // with this document as the current editor's. The features exist before prepare() is called.
  const AsCurrentEditor acting(window->document());
  for (const auto& make_feature : feature_makers_) make_feature(*window);
  window->prepare();
  return window;
}

}  // namespace quarn
