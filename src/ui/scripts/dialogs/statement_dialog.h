// What the dialogs that write a script's statements have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definitions/builder/request.h"
#include "platform/text/chars.h"
#include "scripts/editing/statement_tables.h"
#include "scripts/format/statements.h"
#include "ui/core/shell.h"
#include "ui/queries/box_events.h"
#include "ui/widgets/widgets.h"

namespace quarn {

// What the script editor gives a dialog.
struct StatementSetting {
  Shell& shell;
  ScriptDefinitions macrodim;        // the definitions above the statement
  std::vector<std::string> dbflist;  // the script's tables
  std::string remark;
  // Takes the text that the dialog has made.
  std::function<void(const std::string& text)> write;
};

// replace_enter, in passing.
TextBox* with_enter(TextBox* box, Action action = {});

// A double click in box presses button.
void press_on_double_click(TextBox* box, QPushButton* button);

// It has no close box. OK validates nothing: the statement is written with whatever the boxes hold.
class StatementDialog : public Dialog {
 public:
  // Tries the tables and record sets of the boxes whose texts are new, and enables what depends on them.
  virtual void resolve_boxes() {}

 protected:
  StatementDialog(StatementSetting setting, std::string_view caption);

  // What OK does.
  virtual void confirm() = 0;

  // These close the dialog. An empty argument writes nothing.
  void makeabcabc(const KeyedStatement& statement);
  void write_one_line(StatementKind kind, const std::string& argument, std::string_view appended = {});

  enum class Remark { Tidied, AsTyped };
  LineBox* make_remark_box(Remark remark = Remark::Tidied);
  // The row of OK, perhaps another button, and Cancel.
  QLayout* make_buttons(std::string_view ok, std::string_view cancel = "取消"_gbk, QPushButton* between = nullptr);

  // Asks the expression builder; nothing when it was closed, or left with a record set or condition that fails.
  std::optional<std::string> build(BuilderRequest request);
  // The same on the text of a box, which the result replaces. A mode that needs a source does nothing without one.
  bool build_into(TextInput& box, BuilderRequest request);
  // Tells the user, in these words, when the one modeless builder is in use.
  static bool builder_is_open(std::string_view message);
  // A name from a save dialog for tables, workbooks and texts replaces the text of box.
  void choose_output(TextInput& box, std::string_view title);

  Shell& shell() const { return setting_.shell; }
  Context& context() const { return setting_.shell.context; }
  const StatementTables& tables() const { return tables_; }
  const std::vector<std::string>& dbflist() const { return setting_.dbflist; }

 private:
  void finish(const std::string& text);
  void tidy_remark();

  StatementSetting setting_;
  StatementTables tables_;
  LineBox* remark_ = nullptr;
  Remark remark_kind_ = Remark::AsTyped;
};

// Remembers the text that a box had when it was last resolved.
class ResolvedText {
 public:
  // False when that is text already.
  bool change_to(const std::string& text) { return std::exchange(text_, text) != text; }

 private:
  std::optional<std::string> text_;
};

}  // namespace quarn
