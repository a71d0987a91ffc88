#include "ui/editor/formulas/formula_window_owner.h"

#include "ui/editor/editor_window.h"

namespace quarn {

void FormulaWindowOwner::formulainput() {
  form_ = new FormulaForm(window_);
  // It deletes itself, but only later.
  on_signal(form_.data(), &QDialog::finished, this, [this] { form_.clear(); });
  form_->show_modeless();
  DueChecks& due = window_.document().edit.needtocheckcondi;
  due = std::max(due, DueChecks::ChangedColumn);
}

void FormulaWindowOwner::formula_group_received() {
  if (form_) form_->start_over();
}

// Renaming a field rewrites the formulas.
void FormulaWindowOwner::columns_changed() {
  if (form_) form_->show_group();
}

}  // namespace quarn
