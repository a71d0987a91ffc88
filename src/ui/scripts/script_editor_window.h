// The document window in which a process script is written and run.
#pragma once

#include "core/tables/temp_names.h"
#include "scripts/editing/script_file.h"
#include "ui/core/document_window.h"
#include "ui/definitions/expression_builder.h"
#include "ui/scripts/statement_editor.h"

namespace quarn {

class ReplacementLines;
class ScriptIndexList;
class ScriptSearchPanel;
enum class RunExtent;

class ScriptEditorWindow final : public DocumentWindow, public ScriptDefinitionsOwner {
 public:
  ScriptEditorWindow(Shell& shell, ScriptFile file, std::string_view text);

  DocumentKind kind() const override { return DocumentKind::Script; }
  Path file() const override { return file_.programname(); }
  bool fileisreadonly() const override { return file_.fileisreadonly(); }
  std::string watchwindowproperty() override { return file_.watchwindowproperty(); }
  void savefile() override;
  void savetoanotherfile() override;
  void choose_background() override;
  void choose_font_size() override;
  bool confirm_close() override;
  void closed() override;
  ScriptDefinitions macrodim() const override { return statements_.macrodim(); }
  QSize sizeHint() const override { return {800, 560}; }

  // The temporary tables that were named while this window was current. They go when it closes.
  CleanUpList& lssjk2015list() { return lssjk2015list_; }

 private:
  void show_caption();
  ScriptFile::AskName save_dialog() const;

  // The right-click menu (script_editor_menu.cpp).
  MenuEntries popup_entries();
  MenuEntries text_entries(const std::string& scc);
  MenuEntries statement_entries(bool in_block, std::string_view before);
  MenuEntries run_entries(bool in_block, std::string_view before);
  // Inserts a fixed text; inside a block it goes behind that.
  void pastedata(std::string_view text);
  void remove_time_stamps();
  // Ends the enumeration that is open at the caret.
  void input_enumend();
  // Inserts the skeleton of a conditional.
  void inputifsentence();

  // The commands that reach beyond the text (script_editor_commands.cpp).
  void doprogramtocurrent(RunExtent extent);
  // Packs the files that the script will change into a safety archive.
  void dobackupdbf();
  // Opens what the selection names.
  void openrecordset();
  // Renames the files that the selection names, on the disk and in the text.
  void filerename();
  // What dropping the batch name replacer on the window does.
  void replace_names(ReplacementLines& lines);

  Shell& shell_;
  ScriptFile file_;
  ScriptBox* edittext_;
  ScriptSearchPanel* search_;
  ScriptIndexList* index_;
  StatementEditor statements_;
  CleanUpList lssjk2015list_;
};

}  // namespace quarn
