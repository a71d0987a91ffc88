/*
 * Wraps a QueryForm as a document window: the form does the editing and reports back through the
 * callbacks of QueryFormOwner, while this class adds closing and saving.
 */
#include "ui/queries/query_window.h"

#include "ui/queries/query_form.h"

namespace quarn {

QueryWindow::QueryWindow(Shell& shell, const Path& file, const QuerySettings& query)
    : InquireWindow(shell, file, "单记录集查询"_gbk) {
  QueryFormOwner owner{.changed = [this] { checkifdatachanged(); },
                       .cancel = [this] { close_without_asking(); },
                       .table_written = [&shell](const Path& table) { open_output_table(shell, table); }};
  // A read-only file leaves confirm unset, so the form has no way to save and close.
  if (!fileisreadonly()) owner.confirm = [this] { save_and_close(); };
  form_ = new QueryForm(shell, query, std::move(owner));
  setLayout(vbox({form_}));
  layout()->setContentsMargins({});
  // Must follow the creation of form_, because settings() reads from it.
  take_as_saved();
}

QSize QueryWindow::sizeHint() const { return form_->sizeHint(); }

SavedQuery QueryWindow::settings() const { return form_->settings(); }

void QueryWindow::analyze() { form_->analyze(); }

void QueryWindow::take_record_sets() { form_->take_record_set(); }

void QueryWindow::save_and_close() {
  // Unchanged settings close at once; changed ones close only if the save succeeds.
  if (!checkifdatachanged() || savetoinquirefile()) close_without_asking();
}

}  // namespace quarn
