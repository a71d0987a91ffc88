/*
 * Runs the editor commands that need input: each gets what it needs from a dialog or the document,
 * leaves the work to a function on the document, and shows or opens what comes back. The three
 * that take an expression list share one helper. They differ in what a closed builder means, so
 * that is decided in each of them or left to the function called.
 */
#include "ui/editor/view_actions.h"

#include "editops/column_structure.h"
#include "editops/row_sort.h"
#include "editops/selection_totals.h"
#include "editor/files/table_choice.h"
#include "platform/text/gbk.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/dialogs/field_dialog.h"
#include "ui/editor/table_editors.h"
#include "ui/widgets/printing.h"

namespace quarn {
namespace {

// Makes sure that minicomputepointer has run before the modal builder opens.
BuilderResult ask_for_list(EditorWindow& window, const BuilderRequest& request) {
  window.shell().windows.minicomputepointer();
  return jljtj(window.shell(), request);
}

}  // namespace

void ask_and_edit_column(EditorWindow& window, std::size_t column) {
  if (const std::optional<Field> field = adddbffield(window, column)) editcolumn(window.document(), column, *field);
}

void ask_and_sort(EditorWindow& window) {
  // Without a request the builder does not open. Its result is passed on whole, even if it was
  // closed.
  if (const auto request = sort_request(window.document()))
    sorteditdbf(window.document(), ask_for_list(window, *request));
}

void ask_for_duplicate_view(EditorWindow& window, DuplicateRows shown) {
  const BuilderResult keys =
      ask_for_list(window, {.mode = BuilderMode::FieldList, .source = window.document().table()});
  // A closed or empty builder does not cancel: the view is still worked out, with an empty key
  // list.
  checkifthesameone(window.document(), keys.has_text() ? keys.text : "", shown);
}

void open_group_totals(EditorWindow& window, TotalGroups groups) {
  const BuilderRequest request = group_totals_request(window.document(), groups);
  const BuilderResult list = ask_for_list(window, request);
  // Only closing the builder cancels here; an empty list goes on to createtotaltable. That call
  // uses the same source whose fields the builder offered, so the request must have one.
  if (list.closed()) return;
  const std::optional<Table> totals = createtotaltable(window.document(), *request.source, list.text, groups);
  if (!totals) return;
  // The result may be null when no window opens. Otherwise the new document counts as changed from
  // the start.
  if (EditorWindow* opened = window.editors().open(temporary_table(window.shell().context, *totals))) {
    opened->document().set_changed();
  }
}

void show_selection_report(EditorWindow& window, std::size_t column) {
  const std::string report = selection_report(window.document(), column);
  if (!report.empty()) show_long_text(window.shell(), "合计结果"_gbk, report);
}

void list_view(EditorWindow& window, ListingStyle style) {
  const auto ask_name = [&](std::string_view filter, std::string_view title) {
    return GetFileName(window.shell().context, filter, title, FileUse::Save);
  };
  // Both callbacks refer to this call's arguments, so they must not be kept after selectprint
  // returns.
  selectprint(window.document(), style, ask_name,
              [&](std::string_view text) { print_text(text, window.grid().look().font); });
}

}  // namespace quarn
