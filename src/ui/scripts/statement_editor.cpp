/*
 * Turns a new or an existing statement into a dialog or a simple question, and writes the answer
 * back into the script as block text. Both explainedit methods set at_block_ before anything
 * opens, because a dialog writes much later through the callback in setting_for. In the meantime
 * open() holds the insertion position, so clicks in the script do not move the place of writing.
 */
#include "ui/scripts/statement_editor.h"

#include "platform/language/expression.h"
#include "scripts/editing/script_texts.h"
#include "scripts/format/keys.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/queries/query_statement.h"
#include "ui/scripts/dialogs/statement_dialogs.h"

namespace quarn {

// The dialog is a child of the window, which would delete it only after its own members, this
// editor among them. Its callbacks refer to this editor, so it has to go first.
StatementEditor::~StatementEditor() { delete dialog_; }

void StatementEditor::explainedit(StatementKind kind) {
  // A selection that is in no block may still begin in one.
  at_block_ = AtBlock::InsertAfter;
  // Kinds without a blank statement are edited as one-line blocks with an empty argument.
  if (const std::optional<KeyedStatement> statement = blank_statement(kind)) {
    edit(StatementBlock{.statement = *statement});
  } else {
    edit(OneLineBlock{.kind = kind});
  }
}

void StatementEditor::explainedit() {
  const std::string script = script_.value();
  const ByteRange selected = script_.selection();
  // The selection may begin before a block and end in it. If nothing is found at its start, the
  // caret moves to its end and the search is repeated there; the selection is lost by that.
  if (!analyze(script, selected.start)) script_.set_caret(selected.end());
  const std::optional<LocatedBlock> located = analyze(script, script_.p0());
  if (!located) return;

  at_block_ = AtBlock::Replace;
  const std::string_view text = located->text_in(script);
  // The one-line form is tried first, then the full statement. Text that neither can read opens
  // nothing.
  if (const std::optional<OneLineBlock> line = read_one_line_block(text)) {
    edit(*line);
  } else if (const std::optional<StatementBlock> block = read_block(shell_.context.interpreter, text)) {
    edit(*block);
  }
}

void StatementEditor::edit(const StatementBlock& block) {
  const auto edit_statement = [&]<typename Statement>(const Statement& statement) {
    // Queries have an editor of their own that returns a result, while every other statement type
    // gets a dialog that writes by itself.
    if constexpr (std::is_same_v<Statement, QuerySettings>) {
      edit_query(block.remark, statement);
    } else {
      open(make_statement_dialog(setting_for(block.remark), statement));
    }
  };
  std::visit(edit_statement, block.statement);
}

void StatementEditor::edit(const OneLineBlock& block) {
  if (block.kind == StatementKind::Enumeration) {
    open(make_statement_dialog(setting_for(block.remark), EnumerationItems::parse(block.argument)));
  } else if (block.kind == StatementKind::ScriptDefinition) {
    const DefinitionParts parts =
        block.argument.empty() ? DefinitionParts{definition_kind_} : DefinitionParts::parse(block.argument);
    open(make_statement_dialog(setting_for(block.remark), parts, definition_kind_));
  } else if (const std::string argument = ask_argument(block.kind); !argument.empty()) {
    script_.insert(block_text({block.kind, block.remark, to_literal(argument)}), at_block_);
  }
}

void StatementEditor::edit_query(const std::string& remark, const QuerySettings& cxvar) {
  // The same definitions serve for editing the query and for writing its block, so both read it
  // alike.
  const ScriptDefinitions definitions = macrodim();
  if (const std::optional<QuerySettings> query = edit_query_statement(shell_, cxvar, definitions)) {
    script_.insert(block_text(shell_.context.host, definitions, {remark, *query}), at_block_);
  }
}

std::string StatementEditor::ask_argument(StatementKind kind) {
  Context& context = shell_.context;
  switch (kind) {
    case StatementKind::RunRecord:
      return GetFileName(context, "文本文件(*.txt):*.txt;所有文件(*.*):*.*"_gbk,
                         "对程序运行所产生的屏幕输出进行记录的文本文件名"_gbk, FileUse::Save)
          .text();
    case StatementKind::Pause:
      return std::string(trim(inputform(shell_, {.title = "请输入暂停程序时的提醒语"_gbk}).value_or("")));
    case StatementKind::EmptyFile:
      return predirgetfile(context, "数据表文件或文本文件(*.dbf,*.txt):*.dbf,*.txt;所有文件(*.*):*.*"_gbk,
                           "输入欲清空文件的文件名"_gbk)
          .text();
    case StatementKind::EditTable:
      return predirgetfile(context, "数据表文件(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk, "输入欲编缉数据表文件名"_gbk)
          .text();
    default:
      show_message("该语句没有可供编缉的窗口"_gbk);
      return {};
  }
}

StatementSetting StatementEditor::setting_for(const std::string& remark) {
  return {.shell = shell_,
          .macrodim = macrodim(),
          .dbflist = checkcombodbflist(script_.value()),
          .remark = remark,
          .write = [this](const std::string& text) { script_.insert(text, at_block_); }};
}

void StatementEditor::open(StatementDialog* dialog) {
  dialog_ = dialog;
  // Held from now until the dialog finishes, however it is closed.
  script_.hold_p0();
  on_signal(dialog, &QDialog::finished, [this] {
    script_.release_p0();
    script_.activateWindow();
    script_.setFocus();
  });
  // As a part of the editor, it makes that the current document whenever it gets the focus.
  dialog->setParent(&window_, dialog->windowFlags());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  dialog->activateWindow();
  run_later(dialog, [dialog] { dialog->resolve_boxes(); });
}

bool StatementEditor::dialog_is_open() const { return dialog_ && dialog_->isVisible(); }

void StatementEditor::cancel_dialog() {
  // Rejecting also runs the finished handler, which releases the insertion position.
  if (dialog_) dialog_->reject();
}

ScriptDefinitions StatementEditor::macrodim() const {
  // Only definitions above the insertion position count; one that stands further down is not yet
  // known there.
  const std::string above = script_.value().substr(0, script_.p0());
  return macroanalyze(shell_.context.host, above, ScriptUses::Keep)->macrodim;
}

}  // namespace quarn
