/*
 * Shows a QueryForm as a modal dialog and returns its settings if they were confirmed and differ
 * from loaded_, which is read back from the form so that defaults filled in there do not count as
 * changes.
 */
#include "ui/queries/query_dialog.h"

namespace quarn {

QueryDialog::QueryDialog(Shell& shell, const QuerySettings& query, QueryFormOwner owner) : Dialog("INQUIRE", {}) {
  owner.changed = [this] { show_caption(); };
  owner.confirm = [this] { accept(); };
  owner.cancel = [this] { reject(); };
  form_ = new QueryForm(shell, query, std::move(owner));
  loaded_ = form_->settings();
  setLayout(vbox({form_}));
  layout()->setContentsMargins({});
  set_initial_size(form_->sizeHint().width(), form_->sizeHint().height());
  show_caption();
}

std::optional<QuerySettings> QueryDialog::edit() {
  // Evaluated before the dialog runs, as the form's pages stay disabled until then.
  form_->analyze();
  if (!run() || form_->settings() == loaded_) return std::nullopt;
  return form_->settings();
}

void QueryDialog::show_caption() { set_title(this, "单记录集查询"_gbk + (form_->settings() == loaded_ ? "" : "*")); }

}  // namespace quarn
