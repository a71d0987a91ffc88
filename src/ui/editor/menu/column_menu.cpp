/*
 * Builds the sub-menu of column operations as a list of entries, each with a caption, an action
 * and flags that enable or show it. column_menu joins the groups in display order and leaves out
 * those that the number of columns, the marks or the edit options rule out. Building runs none of
 * the operations: the actions keep copies of their arguments, so a chosen bar works on the column
 * and cell of the press.
 */
#include "editops/column_deletion.h"
#include "editops/column_structure.h"
#include "editops/fill/block_fill.h"
#include "editops/marks/hiding.h"
#include "editops/marks/marking.h"
#include "platform/text/gbk.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/editing/editing_actions.h"
#include "ui/editor/menu/context_menu.h"
#include "ui/editor/view_actions.h"

namespace quarn {
namespace {

MenuEntries marked_column_bars(const MenuTarget& target) {
  const bool marked = target.marked(MarkMode::Columns);
  MenuEntries bars;
  // Where deleting is barred the entry and its separator are left out altogether, while the hiding
  // entries below remain.
  if (!target.has_option(EditOption::NoDeletingColumns)) {
    bars = {{"删除所选列"_gbk, target.on_document(dodeletecolumn), marked}, menu_separator()};
  }
  // Hiding the marked columns also requires that no block head is set; showing only the marked
  // ones does not.
  add_bars(bars, {{"所选列隐藏(CTRL+H)"_gbk, target.on_document(hidecolumn, ColumnHiding::HideMarked),
                   marked && !target.document().marks.blockhead},
                  {"只显示所选列(CTRL+Y)"_gbk, target.on_document(hidecolumn, ColumnHiding::HideUnmarked), marked},
                  {.caption = "取消列隐藏(CTRL+U)"_gbk,
                   .action = target.on_document(hidecolumn, ColumnHiding::ShowAll),
                   .shown = has_hidden_columns(target.document())}});
  return bars;
}

MenuEntries fill_bars(const MenuTarget& target) {
  // No entry carries a condition of its own, because column_menu adds this group only when columns
  // are marked and changes are allowed.
  return {
      menu_separator(),
      {"列块头值填充(CTRL+D)"_gbk, target.on_document(clearcolumn, FillKind::HeadValue)},
      {"列块值增1填充"_gbk, target.on_document(clearcolumn, FillKind::Increment)},
      {"列块清零(CTRL+del键)"_gbk, target.on_document(clearcolumn, FillKind::Blank)},
      {"列块负值（只对数据型字段有效）"_gbk, target.on_document(clearcolumn, FillKind::Negate)},
  };
}

MenuEntries split_bars(const MenuTarget& target) {
  // target.cell is dereferenced below, so a cell is required; text_bars has checked for one before
  // it calls this.
  const auto split = [&](SplitPlace place) { return target.on_document(divide2column, target.cell, place); };
  return {
      menu_separator(),
      {"分列：以所选字符"_gbk, split(SplitPlace::SelectedText), target.cell->has_selection()},
      {"分列：以字符位置处"_gbk, split(SplitPlace::Caret)},
      {"分列：首个汉字/非汉字交界处"_gbk, split(SplitPlace::ScriptBoundary)},
  };
}

// None unless the press was on a cell that holds text.
MenuEntries text_bars(const MenuTarget& target) {
  const Document& document = target.document();
  // The cell is tested first, which spares the look at the current value when the press was
  // elsewhere.
  if (!target.cell || !document.value(document.current()).is_text()) return {};
  const auto edit_bar = [&](std::string caption, ColumnTextEdit edit) {
    const auto run = [edit, cell = target.cell](EditorWindow& window) {
      replacecolumnchar(window.shell(), window.document(), cell, edit);
    };
    // With NoChanges set these entries stay visible but disabled.
    return MenuEntry{std::move(caption), target.on_window(run), !target.has_option(EditOption::NoChanges)};
  };
  MenuEntries bars = {menu_separator(), edit_bar("所选字符或复制字符替换"_gbk, ColumnTextEdit::ReplaceText),
                      edit_bar("所选字符位置处字符替换"_gbk, ColumnTextEdit::ReplaceAtPosition)};
  // A memo column gets the two replacements only; aligning and splitting are left out.
  if (!document.table().field(document.column(document.current().column).field).is_memo()) {
    add_bars(bars, {edit_bar("字符值居右"_gbk, ColumnTextEdit::AlignRight),
                    edit_bar("字符值居左"_gbk, ColumnTextEdit::AlignLeft)});
    add_bars(bars, split_bars(target));
  }
  bars.push_back(menu_separator());
  return bars;
}

MenuEntry field_bar(const MenuTarget& target) {
  const std::string caption = "当前光标所在列更名称/类型/长度/小数位(CTRL+左键点击列标头)"_gbk;
  // The early return also guards the dereferences below. The user still sees the caption, as a
  // disabled line.
  if (!target.column) return hint_bar(caption);
  const Document& document = target.document();
  // While formulavar() holds, the entry is enabled only for a column whose mark is among the
  // document's marks.
  return {caption, target.on_window(ask_and_edit_column, *target.column),
          !formulavar() || document.marks.includes(document.column(*target.column).mark)};
}

}  // namespace

MenuEntries column_menu(const MenuTarget& target) {
  const Document& document = target.document();
  // While formulavar() holds, inserting further requires that the press was on the current cell.
  const bool may_insert =
      !target.has_option(EditOption::NoNewColumns) && has_room_for_column(document) && (!formulavar() || target.cell);
  MenuEntries bars = {
      {"插入一列于当前列之后"_gbk, target.on_document(insertcolumn, target.column), may_insert},
      {"涂列块(Ctrl+向右的光标键)"_gbk,
       target.on_document(pastecolumn, target.column.value_or(document.current().column))},
      hint_bar("--点击列标头或CTRL+向上光标键可选中列"_gbk),
  };
  // A table with a single column gets no entries for deleting or hiding.
  if (document.columns().size() > 1) add_bars(bars, marked_column_bars(target));
  if (target.marked(MarkMode::Columns) && !target.has_option(EditOption::NoChanges)) add_bars(bars, fill_bars(target));
  add_bars(bars, text_bars(target));
  bars.push_back(field_bar(target));
  return bars;
}

}  // namespace quarn
