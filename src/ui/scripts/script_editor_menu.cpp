// The script editor's right-click menu, and the insertions that only it offers.
#include "core/host.h"
#include "scripts/editing/script_commands.h"
#include "scripts/editing/script_texts.h"
#include "scripts/script_runner.h"
#include "ui/scripts/decomposition_window.h"
#include "ui/scripts/index_list.h"
#include "ui/scripts/script_editor_window.h"
#include "ui/scripts/search_panel.h"

namespace quarn {
namespace {

// The third value is the enabled state; popup_entries later removes entries where it is false, so
// here it decides whether copying is offered at all.
MenuEntry copy_entry(const TextBox* box) {
  return {"复制"_gbk, [box] { box->copy_selection(); }, box->has_selection()};
}

// Makes the entry that starts a new statement of one kind, under the form's own name unless a
// caption is given. It is disabled inside a block. The action keeps a reference to the statement
// editor, which therefore has to outlive the menu.
MenuEntry new_statement(StatementEditor& statements, StatementKind kind, bool in_block, std::string caption = {}) {
  if (caption.empty()) caption = statement_form(kind).name;
  return {std::move(caption), [&statements, kind] { statements.explainedit(kind); }, !in_block};
}

}  // namespace

// Builds the menu anew for the present selection, in three sections parted by separators. While a
// statement dialog is open only copying remains, since a change to the text could disturb the
// place where the dialog will write. Otherwise the block found at the selection and the text
// before it decide which entries are enabled.
MenuEntries ScriptEditorWindow::popup_entries() {
  if (statements_.dialog_is_open()) return {copy_entry(edittext_)};

  const std::string script = edittext_->value();
  const ByteRange selected = edittext_->selection();
  const std::optional<LocatedBlock> block = analyze(script, selected.start, selected.length);
  const std::string_view before = std::string_view(script).substr(0, selected.start);
  const bool in_block = block.has_value();

  // An empty string stands for no block, and text_entries reads it that way.
  MenuEntries entries = text_entries(block ? std::string(block->text_in(script)) : "");
  for (const MenuEntries& section : {statement_entries(in_block, before), run_entries(in_block, before)}) {
    entries.push_back(menu_separator());
    entries.insert(entries.end(), section.begin(), section.end());
  }
  // The menu is long enough without the entries that cannot be chosen.
  std::erase_if(entries, [](const MenuEntry& entry) { return !entry.enabled(); });
  return entries;
}

// scc is the text of the block at the selection and, by being empty or not, also tells whether
// there is one. The totals action copies it, because it runs after the caller's string is gone.
// Cutting and pasting are disabled inside a block, so the menu cannot break a statement apart.
MenuEntries ScriptEditorWindow::text_entries(const std::string& scc) {
  const bool in_block = !scc.empty();
  const bool selected = edittext_->has_selection();
  return {
      copy_entry(edittext_),
      {"剪切"_gbk, [this] { edittext_->cutseltext(); }, selected && !in_block},
      {"粘贴"_gbk, [this] { edittext_->paste(); }, clipboard_has_text() && !in_block},
      {"打开选定文本字串所示文件(目录/记录集)"_gbk, [this] { openrecordset(); }, selected},
      {"重命名（移动）选定文本字串所示文件"_gbk, [this] { filerename(); }, selected},
      menu_separator(),
      {"字符寻找替换开/关  ctrl+F"_gbk, [this] { search_->searchreplace(); }},
      {"编缉光标处内容"_gbk, [this] { statements_.explainedit(); }, in_block},
      {"汇总当前表达式内记录集所含数据表至屏幕"_gbk, [this, scc] { totaldbfinjlj(shell_.context, scc); }, in_block},
  };
}

MenuEntries ScriptEditorWindow::statement_entries(bool in_block, std::string_view before) {
  // Used only while the list is being built, so capturing the locals by reference is enough; the
  // entries it returns do not refer to them.
  const auto statement = [&](StatementKind kind, std::string caption = {}) {
    return new_statement(statements_, kind, in_block, std::move(caption));
  };
  // Taken once for both the caption and the action, so the stamp inserted is the one the user read
  // in the menu, however long it stayed open.
  const std::string stamp = time_stamp(shell_.context.host.now());
  return {
      statement(StatementKind::RunRecord),
      {"终止运行记录文件"_gbk, [this] { pastedata(on_own_line("终止运行记录"_gbk)); },
       contains(before, kCrLf + "设定运行记录文件("_gbk)},
      {"插入当前时间戳"_gbk + stamp, [this, stamp] { pastedata(stamp); }},
      {"清除所选文本内时间戳"_gbk, [this] { remove_time_stamps(); }, edittext_->has_selection()},
      menu_separator(),
      statement(StatementKind::EmptyFile),
      statement(StatementKind::EditTable),
      menu_separator(),
      statement(StatementKind::Append),
      statement(StatementKind::Calculation),
      statement(StatementKind::Deduction),
      statement(StatementKind::SortedTotals),
      statement(StatementKind::Query),
      statement(StatementKind::FileOperation),
      {"if()...else....endif", [this] { inputifsentence(); }},
      {"程序结束"_gbk, [this] { pastedata(on_own_line("程序结束"_gbk)); }, !in_block},
      menu_separator(),
      statement(StatementKind::ScriptDefinition, "插入段内自定义记录集条件字段"_gbk),
      statement(StatementKind::Enumeration, "枚举开始(枚子1,枚子2,....)"_gbk),
      {"枚举结束"_gbk, [this] { input_enumend(); }, contains(before, "枚举开始("_gbk)},
  };
}

// The text before the selection gives the line number and tells whether a comment can be closed.
// Running, backing up and the index are offered inside a block as well, as they insert nothing.
MenuEntries ScriptEditorWindow::run_entries(bool in_block, std::string_view before) {
  const std::string line = std::to_string(count_occurrences(before, "\r") + 1);
  // These serve as caption and as inserted text alike. The check for an earlier comment start
  // looks for the same string that the first entry writes, so changing one means changing the
  // other.
  const std::string comment_start = "*注释开始"_gbk;
  const std::string comment_end = "*注释结束"_gbk;
  return {
      {"★当前光标在第"_gbk + line + "行,运行程序至本行"_gbk, [this] { doprogramtocurrent(RunExtent::ToCursor); }},
      new_statement(statements_, StatementKind::Pause, in_block, "插入暂停执行程序命令"_gbk),
      {comment_start, [this, comment_start] { pastedata(on_own_line(comment_start)); }, !in_block},
      {comment_end, [this, comment_end] { pastedata(on_own_line(comment_end)); }, contains(before, comment_start)},
      {"★★运行过程程序至程序结束"_gbk, [this] { doprogramtocurrent(RunExtent::ToEnd); }},
      menu_separator(),
      {"备份当前程序中将被修改的数据表"_gbk, [this] { dobackupdbf(); }},
      {"显示/隐藏备注及数据表情况目录"_gbk, [this] { index_->makeremarkindex(); }},
      {"解析程序中所计算数据表的公式列表含数据来源解释"_gbk,
       [this] { show_formula_decomposition(shell_, edittext_->value()); }},
  };
}

void ScriptEditorWindow::pastedata(std::string_view text) { edittext_->insert(text, AtBlock::InsertAfter); }

void ScriptEditorWindow::remove_time_stamps() {
  // Nothing before the selection changes, so its start remains valid after the text has become
  // shorter. The caret returns there.
  const std::size_t start = edittext_->selection().start;
  edittext_->replace_selection(cleartimetip(edittext_->selected_text()));
  edittext_->set_caret(start);
}

void ScriptEditorWindow::input_enumend() {
  // The line goes behind the block at the caret, which may itself be the enumeration's start.
  const std::string script = edittext_->value();
  // Only the script as far as the insertion position is considered, so an enumeration that starts
  // further down cannot be ended here. Without a line to insert, a message appears and the text
  // stays as it is.
  const std::optional<std::string> line = enumeration_end(script_up_to(script, edittext_->p0(), 0));
  if (!line) return show_message("请先在之前的脚本中设置相应的“枚举开始”"_gbk);
  pastedata(*line);
}

void ScriptEditorWindow::inputifsentence() {
  const std::string lines[] = {"请把表达式放在if()的括号里面"_gbk,
                               "如果该表达式为记录集表达式，请写为{{记录集表达式}}"_gbk,
                               "是：是记录集表达式  否：该表达式不是记录集表达式"_gbk};
  // Yes chooses the skeleton for a record set condition and No the plain one. Cancel is
  // preselected and inserts nothing.
  const Answer answer = show_question({join(lines, "\n"), Buttons::YesNoCancel, Answer::Cancel});
  if (answer == Answer::Cancel) return;
  pastedata(if_skeleton(answer == Answer::Yes ? IfCondition::RecordSet : IfCondition::Plain));
}

}  // namespace quarn
