// Keeps an editor's formula window in step with it, and closes it when the editor closes.
#pragma once

#include <QPointer>

#include "ui/editor/editor_feature.h"
#include "ui/editor/formulas/formula_form.h"

namespace quarn {

class FormulaWindowOwner final : public EditorFeature {
 public:
  explicit FormulaWindowOwner(EditorWindow& window) : window_(window) {}
  ~FormulaWindowOwner() override { delete form_; }

  // Opens the formula window, which must not be open.
  void formulainput();
  // The formula window; null while it is closed.
  const QWidget* form() const { return form_; }

  void formula_group_received() override;
  void columns_changed() override;
  void closing() override { delete form_; }

 private:
  EditorWindow& window_;
  QPointer<FormulaForm> form_;
};

}  // namespace quarn
