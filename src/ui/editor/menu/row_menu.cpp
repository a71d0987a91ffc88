/*
 * Builds the sub-menu of row operations: inserting, deleting, hiding and clearing rows, and
 * appending from another record set. row_menu decides which groups appear, from the kind of table
 * and whether there is a current row; inside a group, the marks and the edit options enable or
 * hide single entries.
 */
#include "editops/fill/block_fill.h"
#include "editops/filters.h"
#include "editops/marks/hiding.h"
#include "editops/marks/marking.h"
#include "editops/rows/row_deletion.h"
#include "platform/text/gbk.h"
#include "ui/editor/editing/editing_actions.h"
#include "ui/editor/menu/context_menu.h"

namespace quarn {
namespace {

MenuEntries insertion_bars(const MenuTarget& target) {
  Accessory& accessory = target.document().accessory;
  const bool allowed = !target.has_option(EditOption::NoNewRows);
  return {
      {"在当前记录之前插入一空白记录"_gbk, target.on_document(insertrecord, InsertAt::Before),
       allowed && target.has_row()},
      {"在当前记录之后插入一空白记录"_gbk, target.on_document(insertrecord, InsertAt::After), allowed},
      {(accessory.copyfromlastrec ? "关闭"_gbk : "打开"_gbk) + "插入追加时的复制本行功能"_gbk,
       [&accessory] { accessory.copyfromlastrec = !accessory.copyfromlastrec; },
       accessory.expofduplicatewheninput.empty()},
  };
}

MenuEntries marked_row_bars(const MenuTarget& target) {
  const bool marked = target.marked(MarkMode::Rows);
  return {
      {.caption = deletion_caption(target.document()),
       .action = target.on_document(deleterecord),
       .enabled = marked && target.has_row(),
       .shown = !target.has_option(EditOption::NoDeletingRows)},
      {"只显示行块(CTRL+Y)"_gbk, target.on_document(displaymarkrow, MarkedRows::ShowOnly), marked},
      {"行块隐藏(CTRL+H)"_gbk, target.on_document(displaymarkrow, MarkedRows::Hide), marked},
      {"取消行块隐藏(CTRL+U)"_gbk, target.on_document(displaymarkrow, MarkedRows::ShowAgain),
       target.document().marks.hiderowblock},
      menu_separator(),
      {"行块清零(CTRL+del键)"_gbk, target.on_document(clearmarkrow),
       marked && !target.has_option(EditOption::NoChanges)},
  };
}

MenuEntries appending_bars(const MenuTarget& target) {
  // The two flags of the mode are independent, and the four entries below cover their
  // combinations; an empty mode sets neither.
  const auto append = [&](AppendMode mode) {
    return target.on_window(
        [mode](EditorWindow& window) { appendfromrecordset(window.shell(), window.document(), mode); });
  };
  return {
      heading_bar("记录集记录的追加:"_gbk),
      {"     追加全部记录,不追加字段"_gbk, append({})},
      {"     只追加当前编缉库中没有的,不追加字段"_gbk, append({.only_new_keys = true})},
      {"     追加全部记录,同时追加字段"_gbk, append({.add_fields = true})},
      {"     只追加当前编缉库中没有的,同时追加字段"_gbk, append({.only_new_keys = true, .add_fields = true})},
  };
}

}  // namespace

MenuEntries row_menu(const MenuTarget& target) {
  // Tables of the dbfisryjbxx kind, and documents for which checkthesameone holds, get no entries
  // for inserting or appending.
  const bool takes_rows = !target.document().kind.dbfisryjbxx && !checkthesameone(target.document());
  MenuEntries bars;
  if (target.has_row()) {
    bars = {{"涂行块(涂首尾行之间的区域)(Ctrl+向下光标键)"_gbk, target.on_document(fromtomarkrow)},
            hint_bar("--标记行：可点击行头或CTRL+向左光标键"_gbk)};
  }
  if (takes_rows) add_bars(bars, insertion_bars(target));
  add_bars(bars, marked_row_bars(target));
  // Under NoNewRows the appending group is left out, while the inserting entries above stay
  // visible but disabled.
  if (takes_rows && !target.has_option(EditOption::NoNewRows)) add_bars(bars, appending_bars(target));
  return bars;
}

}  // namespace quarn
