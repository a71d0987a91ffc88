/*
 * Assembles the grid's context menu from groups of entries and shows it at the place of the press.
 * rightgridkey first makes sure that the current input is accepted, then describes the press in a
 * MenuTarget, which every group reads to decide on captions, on what is enabled and on what is
 * left out. Most actions go through the target's on_document, on_window or command_bar and so run
 * inside the window's operate; a few simple switches act directly on the grid or the accessory.
 * Marks, filters and options are read while the menu is built, so the captions show the state at
 * the press.
 */
#include "ui/editor/menu/context_menu.h"

#include "core/settings/settings.h"
#include "editops/column_structure.h"
#include "editops/filters.h"
#include "editops/marks/marking.h"
#include "editops/paste_rules.h"
#include "editops/selection_totals.h"
#include "platform/text/chars.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/dialogs/options_dialog.h"
#include "ui/editor/editing/editing_actions.h"
#include "ui/editor/view_actions.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

MenuEntry block_corner_bar(const MenuTarget& target) {
  const Cell current = target.document().current();
  const std::optional<BlockHead>& head = target.document().marks.blockhead;
  // Only the caption depends on the state; markblock is called either way. With no head yet, or
  // with the head on this very cell, the entry speaks of the head, otherwise of the tail.
  return {!head || head->corner == current ? "当前单元格设块头标记(Ctrl+Enter)"_gbk
                                           : "当前单元格设块尾标记(Ctrl+Enter或shift+鼠标左键)"_gbk,
          target.on_document(markblock, current)};
}

MenuEntries paste_bars(const MenuTarget& target) {
  const Document& document = target.document();
  // Where an inserting paste is allowed it takes the place of the plain one; the two are not
  // offered together.
  if (insert_paste_allowed(document)) {
    const auto insert = [](EditorWindow& window, InsertAt where) {
      insertpastedata(window.shell(), window.document(), where);
    };
    const bool has_room = has_room_for_column(document);
    return {{"有源插入粘贴于当前行（列）之前"_gbk, target.on_window(insert, InsertAt::Before), has_room},
            {"有源插入粘贴于当前行（列）之后"_gbk, target.on_window(insert, InsertAt::After), has_room}};
  }
  // Text on the clipboard counts only when the press was on the current cell, whereas a block on
  // the internal clipboard counts anywhere.
  const bool has_text = (target.cell && clipboard_has_text()) || internal_clipboard_holds_block(document.documents());
  // The test for a column also guards its dereference in the entry below.
  if (!paste_allowed(document) || !target.column || !has_text) return {};
  return {{"无源粘贴"_gbk, target.on_document(charpaste, target.cell, *target.column)}};
}

MenuEntries list_view_bars(const MenuTarget& target) {
  MenuEntries bars;
  if (target.cell) bars.push_back(block_corner_bar(target));
  // Copying and cutting need something to work on: either marks of some kind or text selected in
  // the cell.
  if (!target.marked(MarkMode::None) || (target.cell && target.cell->has_selection())) {
    add_bars(bars, {{"复制(Ctrl+C)"_gbk, target.on_document(copycut, target.cell, CopyKind::Copy, CopyTrigger::Menu)},
                    {"剪切(Ctrl+X)"_gbk, target.on_document(copycut, target.cell, CopyKind::Cut, CopyTrigger::Menu)}});
  }
  add_bars(bars, paste_bars(target));
  add_bars(bars, {sub_menu("行(块)操作"_gbk, row_menu(target)), sub_menu("列(块)操作"_gbk, column_menu(target)),
                  menu_separator()});
  return bars;
}

MenuEntries layout_bars(const MenuTarget& target) {
  DataGrid& grid = target.window.grid();
  // The caption names the present direction first and then the one that choosing the entry
  // switches to.
  const std::string direction = target.document().accessory.enterthenright ? "右,需改为向下"_gbk : "下，需改为向右"_gbk;
  // Captured by reference, so that the switch reaches the document's own accessory and not a copy.
  const auto enterthenright = [&accessory = target.document().accessory] {
    accessory.enterthenright = !accessory.enterthenright;
  };
  return {
      target.command_bar("查找过滤工具的显示/隐藏  CTRL+F"_gbk, GridCommand::Find),
      {"回车光标移动方向为向"_gbk + direction, enterthenright, grid.isinbrowse()},
      {grid.is_split() ? "解除窗口分立"_gbk : "光标左边列分窗口"_gbk,
       [&grid, column = target.column] { grid.splitpartition(*column); }, target.column.has_value()},
      {grid.isinbrowse() ? "所在窗口改为清单样式"_gbk : "所在窗口改为列表样式"_gbk, [&grid] { grid.changeview(); }},
      menu_separator(),
  };
}

// The bars that name a key, each behind that many blanks.
MenuEntries key_bars(const MenuTarget& target, DuplicateRows shown, std::size_t indent,
                     const std::string& list_caption) {
  const Document& document = target.document();
  const Settings& settings = document.context().settings;
  const std::string blanks(indent, ' ');
  // One helper serves all three field entries; they differ just in the field name that is handed
  // to checkifthesameone along with shown.
  const auto by_field = [&](const std::string& field) { return target.on_document(checkifthesameone, field, shown); };
  return {
      {blanks + "主键值"_gbk, by_field(settings.jbxx_key), document.kind.dbfisryb},
      {blanks + "名称值"_gbk, by_field(settings.jbxx_recordname), document.kind.dbfisryb},
      {blanks + "光标所在字段值"_gbk, by_field(target.column ? document.column(*target.column).name : "")},
      {blanks + list_caption, target.on_window(ask_for_duplicate_view, shown)},
  };
}

MenuEntries advanced_filter_menu(const MenuTarget& target) {
  // A plain filter form has no condition to invert, so the entry for the remaining records is
  // disabled then.
  const bool filtered = target.document().view().filter().form != FilterForm::Plain;
  MenuEntries bars = {
      target.command_bar("条件过滤"_gbk, GridCommand::ConditionFilter),
      {"未被显示的其余记录"_gbk, target.on_document(unfiltercondi, Inverted::Filter), filtered},
      menu_separator(),
      heading_bar("显示有重复下列值的记录："_gbk),
  };
  // The same four entries appear twice, for repeated values and for one row per value; the heading
  // above each group tells them apart.
  add_bars(bars, key_bars(target, DuplicateRows::Repeated, 15, "表达式列表的值"_gbk));
  bars.push_back(heading_bar("显示有唯一下列值的记录："_gbk));
  add_bars(bars, key_bars(target, DuplicateRows::OnePerValue, 17, "表达式列表值"_gbk));
  return bars;
}

MenuEntries filter_bars(const MenuTarget& target) {
  MenuEntry formulas = target.command_bar("公式设置与计算"_gbk, GridCommand::Formulas);
  // Overrides what the command's binding says, but only to disable: an entry that the binding has
  // disabled stays so.
  if (formulavar()) formulas.enabled = false;
  return {
      {"显示本数据表全部记录(CTRL+A)"_gbk, target.on_document(show_all_rows)},
      {.caption = "显示全部树型分组范围内的记录"_gbk,
       .action = target.on_document(show_tree_base),
       .shown = target.document().attachment<FilterState>().tree != nullptr},
      sub_menu("高级过滤"_gbk, advanced_filter_menu(target)),
      target.command_bar("树型分组/隐藏"_gbk, GridCommand::GroupingTree),
      formulas,
      menu_separator(),
  };
}

// Switches one of the options of typing element names.
void eppsourcefromselection(Document& document, bool Accessory::*option) {
  // The member pointer lets one function serve every option in the menu. set_changed follows, so
  // that the document knows of the new setting.
  document.accessory.*option = !(document.accessory.*option);
  document.set_changed();
}

MenuEntries name_input_menu(const MenuTarget& target) {
  const Accessory& accessory = target.document().accessory;
  const std::string& element = target.document().context().settings.jbxx_basiccaption;
  // The same member pointer yields the mark shown now and the value switched later, so the two
  // cannot refer to different options.
  const auto option_bar = [&](std::string caption, bool Accessory::*option) {
    return MenuEntry{.caption = std::move(caption),
                     .action = target.on_document(eppsourcefromselection, option),
                     .marked = accessory.*option};
  };
  const std::string source = "设置"_gbk + element + "的来源记录集(关联数据录入)"_gbk;
  return {
      target.command_bar(starred_if(!accessory.editfromdbf.empty(), source), GridCommand::SourceRecordSet),
      option_bar("在"_gbk + element + "名称输入代码后只能按回车后才启动元素输入"_gbk,
                 &Accessory::preventtriggedinputbasic),
      option_bar("当输入代码只有一个对应"_gbk + element + "时直接输入（不再弹出输入列表）"_gbk,
                 &Accessory::onlyonethennotlist),
      option_bar("当输入代码并获得"_gbk + element + "后光标自动进入下一个记录"_gbk,
                 &Accessory::autodownarrowafterinput),
  };
}

MenuEntries settings_bars(const MenuTarget& target) {
  const Accessory& accessory = target.document().accessory;
  const TableKind kind = target.document().kind;
  const EditOptions& options = accessory.options;
  // Any option bit or either of the two lists is enough for the star on the options entry.
  const bool has_options = options.bits.any() || !options.exclusion_list.empty() || !options.auto_open_list.empty();
  return {
      {"排序/取消排序"_gbk, target.on_window(ask_and_sort)},
      target.command_bar(starred_if(!accessory.misslestr.empty(), "设置字段值快捷挂弹列表输入序列"_gbk),
                         GridCommand::QuickInputLists),
      target.command_bar("建立数据表关联显示"_gbk, GridCommand::Relations),
      {starred_if(has_options, "选项"_gbk), target.on_window(editdbfoption)},
      sub_menu("设置源记录集及元素名称输入选项"_gbk, name_input_menu(target), kind.dbfisryb && !kind.dbfisryjbxx),
      menu_separator(),
      {starred_if(!is_blank(accessory.note), "本数据表附加说明显示/隐藏"_gbk),
       [&window = target.window] { window.showlabeledittext(); }},
  };
}

MenuEntries totals_menu(const MenuTarget& target) {
  // Falls back to the current column, so the report has one to work on even when the press was
  // outside the columns.
  const std::size_t column = target.column.value_or(target.document().current().column);
  return {
      {"光标所在列(或首尾块)字段值之和及列表"_gbk, target.on_window(show_selection_report, column)},
      {"表达式值分组汇总表:重新排序分组"_gbk, target.on_window(open_group_totals, TotalGroups::Sorted)},
      {"表达式值分组汇总表:同值压缩分组"_gbk, target.on_window(open_group_totals, TotalGroups::FirstAppearance)},
      {"表达式值分组汇总表:自然分组(不排序)"_gbk, target.on_window(open_group_totals, TotalGroups::Runs)},
      {"列表式打印或输出至文本文件(屏幕)"_gbk, target.on_window(list_view, ListingStyle::List)},
      {"清单式打印或输出至文本文件(屏幕)"_gbk, target.on_window(list_view, ListingStyle::RecordSheets)},
      target.command_bar("所有(所选)字段值列表至屏幕"_gbk, GridCommand::ListValues),
      target.command_bar("字段表达式数值汇总至屏幕"_gbk, GridCommand::SumExpressions),
  };
}

MenuEntries block_sum_bars(const Shell& shell, const MarkedSum& sum) {
  const auto& docomputenumber = shell.services.docomputenumber;
  const auto calculator_bar = [&](const std::string& what, const std::string& number) {
    // The number is bound as text, so what is sent is what the caption shows: a sum of "120" gives
    // "将块合计数120发送至计算器". The entry is disabled when the shell provides no docomputenumber.
    return MenuEntry{what + number + "发送至计算器"_gbk, std::bind(docomputenumber, number), bool(docomputenumber)};
  };
  return {
      menu_separator(),
      calculator_bar("将块合计数"_gbk, sum.sum),
      {"复制块合计数"_gbk + sum.sum, [sum] { set_clipboard_text(sum.sum); }},
      calculator_bar("将块平均数"_gbk, sum.average),
  };
}

std::string record_count_text(const SelectionSummary& summary) {
  const std::string unit = "个记录"_gbk;
  const std::size_t at = find_text(summary.text, unit);
  // Keeps the summary's beginning up to and including the first unit: "3个记录,合计5" becomes "3个记录". A
  // summary without the unit counts as no records.
  return at == kNotFound ? "0个记录"_gbk : summary.text.substr(0, at) + unit;
}

MenuEntries summary_bars(const MenuTarget& target, const SelectionSummary& summary) {
  const std::string records = record_count_text(summary);
  MenuEntries bars = {
      sub_menu(records + "的汇总查询"_gbk, totals_menu(target)),
      target.command_bar("所见记录统计查询输出"_gbk, GridCommand::StoredQueries),
      target.command_bar(records + "字段值数值型汇总(Ctrl+T)"_gbk, GridCommand::NumericSummary),
  };
  // The sums need marked columns as well as a computed sumnumber; the second test guards the
  // dereference.
  if (target.marked(MarkMode::Columns) && summary.sumnumber) {
    add_bars(bars, block_sum_bars(target.window.shell(), *summary.sumnumber));
  }
  return bars;
}

}  // namespace

void rightgridkey(EditorWindow& window, const GridPress& press) {
  DataGrid& grid = window.grid();
  // Comes before everything else, so no menu is built over input that could not be accepted.
  if (!window.dbfcanbesaved()) return;
  // A press on a cell is not enough: without a current record the cell pointer stays null, and the
  // entries that work on text or a block corner are left out.
  const bool on_cell = press.hit.part == GridPart::Cell && window.document().current().record != kNoRow;
  const MenuTarget target{window, press.hit.column, on_cell ? &grid.activetext() : nullptr};

  // Copying, pasting and the row and column sub-menus belong to the browse view; the other view
  // starts with the layout entries.
  MenuEntries bars = grid.isinbrowse() ? list_view_bars(target) : MenuEntries{};
  add_bars(bars, layout_bars(target));
  add_bars(bars, filter_bars(target));
  add_bars(bars, settings_bars(target));
  add_bars(bars, summary_bars(target, sumeditdbf(window.document())));
  show_popup(&window, bars, press.position, "_epp");
}

}  // namespace quarn
