// Writing new statements into a script, and editing its blocks, each through the dialog or question of its kind.
#pragma once

#include <QPointer>

#include "scripts/editing/definition_parts.h"
#include "scripts/format/blocks.h"
#include "ui/core/shell.h"
#include "ui/scripts/script_box.h"

namespace quarn {

class StatementDialog;
struct StatementSetting;

class StatementEditor {
 public:
  // window is the editor that holds script.
  StatementEditor(Shell& shell, QWidget& window, ScriptBox& script) : shell_(shell), window_(window), script_(script) {}
  ~StatementEditor();

  // Asks for a new statement, which goes to the insertion position.
  void explainedit(StatementKind kind);
  // Edits the block in which the selection begins, or else ends. It keeps its remark.
  void explainedit();

  bool dialog_is_open() const;
  void cancel_dialog();

  // The in-script definitions above the insertion position.
  ScriptDefinitions macrodim() const;

 private:
  void edit(const StatementBlock& block);
  void edit(const OneLineBlock& block);
  void edit_query(const std::string& remark, const QuerySettings& cxvar);
  // The file name or prompt of a statement that has no dialog; empty when the user gives none.
  std::string ask_argument(StatementKind kind);
  StatementSetting setting_for(const std::string& remark);
  void open(StatementDialog* dialog);

  Shell& shell_;
  QWidget& window_;
  ScriptBox& script_;
  QPointer<StatementDialog> dialog_;
  AtBlock at_block_ = AtBlock::Replace;  // what the statement that is being edited does to a block at its place
  DefinitionParts::Kind definition_kind_ = DefinitionParts::Kind::RecordSet;  // that the dialog showed last
};

}  // namespace quarn
