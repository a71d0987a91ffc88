// The window in which the user maintains the library of named record sets, conditions and extended fields.
#pragma once

#include <optional>

#include "definitions/manager/definition_list.h"
#include "definitions/manager/definition_view.h"
#include "ui/core/document_window.h"
#include "ui/core/shell.h"

class QLabel;
class QPushButton;

namespace quarn {

class FlagGrid;
class LineBox;
class ListBox;
class OptionGroup;
class TextBox;

// Runs the manager modally. Afterwards the engine has the definitions of the configured file.
void manage_definitions(Shell& shell);

class ManagerWindow : public DocumentWindow {
 public:
  ManagerWindow(Shell& shell, WorkingCopy& copy);

  DocumentKind kind() const override { return DocumentKind::Definitions; }
  Path file() const override;
  bool fileisreadonly() const override;
  std::string watchwindowproperty() override { return file().text(); }
  // Both close the window once they have saved.
  void savefile() override;
  void savetoanotherfile() override;
  bool confirm_close() override;
  QSize sizeHint() const override { return {960, 620}; }

 private:
  void lay_out();
  void connect_list();
  void connect_boxes();

  void rebuild_list();
  void show_items(int current);
  void show_current();
  // Null, with no message, when no item is selected.
  DefinitionItem* current_item();
  // An action on the selected item, which asks for one when there is none.
  std::function<void()> on_item(void (ManagerWindow::*action)(DefinitionItem));

  void change_page();
  // True when the text has changed.
  bool take_base_text();
  // Rebuilds the list when what has been typed into the filter or the base box bears on it.
  void apply_boxes();
  void choose_base();
  void use_current();

  void create();
  void edit();
  void copy(DefinitionItem item);
  void rename(DefinitionItem item);
  void remove(DefinitionItem item);
  void export_item(DefinitionItem item);
  void import_file();

  bool save_changes();
  Path choose_definitions_file(std::string_view title);
  void close_without_asking();

  Shell& shell_;
  WorkingCopy& copy_;
  BaseRecordSet base_;
  DefinitionList aa_;                   // what the list shows
  std::string applied_filter_;          // that aa_ was built with
  std::optional<DefinitionView> view_;  // of the selected item
  bool closing_ = false;

  OptionGroup* pages_;
  LineBox* filter_;
  TextBox* base_box_;
  ListBox* list_;
  QLabel* marks_note_;
  TextBox* text_;
  FlagGrid* grid_;
  QPushButton* export_;
};

}  // namespace quarn
