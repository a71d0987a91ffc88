// The expression builder's main window: the box above, the help list and the context list below.
#pragma once

#include <string>

#include "definitions/builder/help_rows.h"
#include "definitions/builder/session.h"
#include "ui/definitions/builder/box_tools.h"
#include "ui/widgets/dialog.h"

class QCheckBox;
class QPushButton;

namespace quarn {

class ContextList;
class HelpPane;

class BuilderWindow : public Dialog {
 public:
  // Offers the record sets of the document that is current.
  BuilderWindow(Shell& shell, BuilderRequest request);

  // Says "closed" until OK has been accepted.
  const BuilderResult& returnedvalue() const { return returnedvalue_; }

 protected:
  ExpressionBox& box() const { return *box_; }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ExpressionBox* make_box();
  HelpPane* make_help();
  void lay_out();

  void assist();
  void show_context();
  void prefer_names();
  void mark_rows(const std::vector<int>& rows);

  void insert_help_row(const HelpRow& row);
  void insert_context_row();
  void insert_selected_rows();
  void pick_values(const std::string& field);
  void confirm();

  Shell& shell_;
  BuilderSession session_;
  ExpressionBox* box_;
  HelpPane* help_;
  ContextList* context_list_;
  QPushButton* ok_;
  // What a double-click in the lists inserts.
  QCheckBox* set_definitions_;
  QCheckBox* field_names_;
  QCheckBox* condition_definitions_;
  QCheckBox* accumulations_;
  BoxTools tools_;
  BuilderResult returnedvalue_;
};

}  // namespace quarn
