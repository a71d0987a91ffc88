#include "ui/editor/editing/editing_actions.h"

#include "editops/clipboard/copying.h"
#include "editops/clipboard/insert_paste.h"
#include "editops/clipboard/text_paste.h"
#include "editops/fill/column_split.h"
#include "editops/fill/column_text.h"
#include "editops/marks/marking.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "ui/core/input_form.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/key_pair_dialog.h"
#include "ui/widgets/clipboard.h"
#include "ui/widgets/messages.h"
#include "ui/widgets/text_input.h"

namespace quarn {
namespace {

std::string selection_in(const TextInput* cell) { return cell ? cell->selected_text() : std::string(); }
ByteRange selected_range(const TextInput* cell) { return cell ? cell->selection() : ByteRange(); }

std::string_view without_final_line_end(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

std::optional<std::string> ask_replacement(Shell& shell, const std::string& title, const std::string& hint = {}) {
  return inputform(shell, {.title = title, .explanation = hint, .shape = InputShape::Line, .ok_caption = "替换"_gbk});
}

void replace_text(Shell& shell, Document& document, const TextInput* cell) {
  const std::string selected = selection_in(cell);
  const std::optional<std::string> from = selected.empty() ? clipboard_text() : selected;
  if (!from) return;
  if (from->empty()) {
    show_message("请先复制欲替换的字符///或在单元格中选中需要在本列(块)中替换的字符"_gbk);
    return;
  }
  const auto to = ask_replacement(shell, "请将本列中所有的“"_gbk + *from + "”替换为:"_gbk,
                                  "若欲被替换的字符不正确，则先选中该字符并CTRL+C后即可"_gbk);
  if (to) replace_in_column(document, document.current().column, *from, trim(*to));
}

void replace_at_position(Shell& shell, Document& document, ByteRange range) {
  const auto to = ask_replacement(shell, "请将本列中所有自第"_gbk + std::to_string(range.start + 1) + "个开始的"_gbk +
                                             std::to_string(range.length) + "个字符皆替换为:"_gbk);
  if (to) overwrite_in_column(document, document.current().column, range.start, range.length, *to);
}

}  // namespace

void copycut(Document& document, TextInput* cell, CopyKind kind, CopyTrigger trigger) {
  if (marks_win(document, cell && cell->has_selection(), trigger)) {
    set_clipboard_text(copy_marks(document, kind));
  } else if (cell) {
    set_clipboard_text(cell->selected_text());
    if (kind == CopyKind::Cut && !cell->is_read_only()) cell->replace_selection({});
  }
}

void charpaste(Document& document, TextInput* cell, std::size_t column) {
  const std::optional<std::string> raw = clipboard_text(PastedLineEnds::AsTheyAre);
  if (!raw || raw->empty()) return;
  const ClipboardText text(*raw);
  if (!text.is_single_cell()) {
    paste_text(document, text, column);
    return;
  }
  const ByteRange range = selected_range(cell);
  std::string content = cell ? cell->value() : std::string();
  paste_into_current_cell(document, content.replace(range.start, range.length, without_final_line_end(*raw)));
}

void insertpastedata(Shell& shell, Document& document, InsertAt where) {
  insert_paste(document, where, [&](const Table& target, const Table& source) {
    return inputkey1key2(shell, {.table_a = target,
                                 .table_b = source,
                                 .caption_a = document.file.editpredbf.text(),
                                 .caption_b = copypasteobj(document.documents())->file.editpredbf.text()});
  });
}

void appendfromrecordset(Shell& shell, Document& document, AppendMode mode) {
  const BuilderResult result = jljtj(shell, {.mode = BuilderMode::RecordSet, .text = document.accessory.jljappend});
  if (result.closed()) return;
  document.accessory.jljappend = result.text;
  if (result.table) append_record_set(document, *result.table, mode);
}

void replacecolumnchar(Shell& shell, Document& document, const TextInput* cell, ColumnTextEdit edit) {
  switch (edit) {
    case ColumnTextEdit::AlignRight:
      return align_column_right(document, document.current().column);
    case ColumnTextEdit::AlignLeft:
      return align_column_left(document, document.current().column);
    case ColumnTextEdit::ReplaceText:
      return replace_text(shell, document, cell);
    case ColumnTextEdit::ReplaceAtPosition:
      return replace_at_position(shell, document, selected_range(cell));
  }
}

void divide2column(Document& document, const TextInput* cell, SplitPlace place) {
  const std::size_t column = document.current().column;
  switch (place) {
    case SplitPlace::SelectedText:
      return split_column_after(document, column, selection_in(cell));
    case SplitPlace::Caret:
      return split_column_at(document, column, selected_range(cell).start);
    case SplitPlace::ScriptBoundary:
      return split_column_by_script(document, column);
  }
}

}  // namespace quarn
