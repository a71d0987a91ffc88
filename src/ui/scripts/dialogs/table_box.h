// The box of a statement dialog in which a table is named, or picked from those of the script.
#pragma once

#include "ui/scripts/dialogs/statement_dialog.h"

namespace quarn {

class TableBox : public ComboBox {
 public:
  // on_named runs whenever the user has finished with the name.
  TableBox(const StatementTables& tables, const std::vector<std::string>& dbflist, std::string_view name,
           Action on_named);

  std::string name() const { return std::string(trim(value())); }
  // Tries a name that is new, and tells whether the table can be read.
  bool resolve();
  // Nothing, after a message, when it cannot be read after all.
  std::optional<Table> table() const { return tables_.checkcombo1commentdbf(name()); }
  // The button that picks an existing file for the box.
  QPushButton* make_file_button(Context& context, std::string_view caption);

 private:
  void inputcombo1file(Context& context);

  const StatementTables& tables_;
  Action on_named_;
  ResolvedText resolved_;
  bool readable_ = false;
};

}  // namespace quarn
