#include "ui/toolbox/calculator_menu.h"

#include "core/tables/temp_names.h"
#include "core/text/lists.h"
#include "core/text/tabular_text.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "toolbox/calculator/data_tidying.h"
#include "ui/core/template_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

void paste_cells(TextBox& area) {
  if (const std::optional<std::string> text = clipboard_text()) area.replace_selection(without_cell_quotes(*text));
}

void split_numbers(TextBox& area, NumberSplit way, const CalculatorActions& actions) {
  const ByteRange selection = area.selection();
  const std::string converted = transtringnumber(selection.length > 0 ? area.selected_text() : area.value(), way);
  actions.sum(converted);
  if (selection.length > 0) {
    area.replace_selection(converted);
    area.select({selection.start, area.caret() - selection.start});
  } else {
    area.edit_value(converted);
    area.set_caret(0);
  }
}

void openlssjk(Shell& shell, std::string_view text, TextLayout layout) {
  const Table table = createlssjkfromstr(replace_all(text, "，"_gbk, ","), layout);
  shell.services.open_table(shell.context.tables.locate(store_temp_table(shell.context, table)));
}

Action separate(TextBox& area, std::string from, std::string to) {
  return [&area, from, to] { area.edit_value(seperatetextwith(area.value(), to, from)); };
}

MenuEntries clipboard_entries(TextBox& area) {
  return {{"全选"_gbk, [&area] { area.selectAll(); }},
          {.caption = "复制"_gbk, .action = [&area] { area.copy_selection(); }, .shown = area.has_selection()},
          {.caption = "剪切"_gbk, .action = [&area] { area.cutseltext(); }, .shown = area.has_selection()},
          {.caption = "粘贴"_gbk, .action = [&area] { paste_cells(area); }, .shown = clipboard_has_text()},
          {"清除所有内容"_gbk, [&area] { area.edit_value(""); }}};
}

MenuEntries separator_entries(TextBox& area) {
  const auto holds = [text = area.value()](std::string_view any) { return find_any(text, any) != kNotFound; };
  const bool lines = holds(kCrLf), blanks = holds(" \t"), tabs = holds("\t");
  return {{"换行符-->逗号(,)分隔"_gbk, separate(area, kCrLf, ","), lines},
          {"换行符-->加号(+)分隔"_gbk, separate(area, kCrLf, "+"), lines},
          {"换行符-->空格( )分隔"_gbk, separate(area, kCrLf, " "), lines},
          {"连续换行符-->一个换行符"_gbk, [&area] { area.edit_value(tidy_lines(area.value())); }, lines},
          {"    空格及制表符-->回车换行"_gbk, separate(area, " \t", kCrLf), blanks},
          {"    空格及制表符全部消除"_gbk, separate(area, " \t", ""), blanks},
          {"    空格及制表符-->制表符"_gbk, separate(area, " \t", "\t"), blanks},
          {"    制表符-->空格"_gbk, separate(area, "\t", " "), tabs},
          {"    制表符-->逗号(,)"_gbk, separate(area, "\t", ","), tabs}};
}

MenuEntries column_entries(TextBox& area, const CalculatorActions& actions) {
  const auto numbers = [&](NumberSplit way) { return [&area, actions, way] { split_numbers(area, way, actions); }; };
  const auto columns = [&](ColumnEdit way) {
    return [&area, way] {
      area.edit_value(eraseandleft(area.value(), way, area.selection().start, area.selection().length));
      area.set_caret(0);
    };
  };
  const bool has_text = !area.value().empty();
  const bool in_one_cell = has_text && !contains(area.selected_text(), "\t");
  return {{"转换：[字符串][数字]..-->[字符串][制表符][数字][回车换行].."_gbk, numbers(NumberSplit::Pairs), has_text},
          {"转换：字符串与数字之间用制表符分开"_gbk, numbers(NumberSplit::Cells), has_text},
          {"留头列：制表符分隔的表数据只留头列数据"_gbk, columns(ColumnEdit::KeepFirst), has_text},
          {"删除列：制表符分隔的表数据删除光标所在列"_gbk, columns(ColumnEdit::DeleteColumn), in_one_cell},
          {"删除位置字符：制表符分隔的表数据删除列中光标所选位置处字符"_gbk, columns(ColumnEdit::DeletePositions),
           in_one_cell}};
}

MenuEntries replacing_entries(Context& context, TextBox& area, const CalculatorActions& actions) {
  const std::string selected = area.selected_text();
  const auto remove_all = [&area, selected] { area.edit_value(replace_all(area.value(), selected, "")); };
  const auto literal_entry = [&area](const std::string& caption, const std::string& time) {
    return MenuEntry{caption + time + "}", [&area, time] { area.replace_selection("{^" + time + "}"); }};
  };
  const DateTime now = context.host.now();
  return {{"全部文本中的所选字符清除"_gbk, remove_all, area.has_selection()},
          {"全部文本中的所选字符-->某字符串"_gbk, actions.replaceedittext, area.has_selection()},
          {"全部文本中的所选字符-->制表符"_gbk, separate(area, selected, "\t"), area.has_selection()},
          {"全部文本中的所选字符-->回车换行"_gbk, separate(area, selected, kCrLf), area.has_selection()},
          literal_entry("输入当前日期类型日期值{^"_gbk, now.date().text()),
          literal_entry("输入当前时间类型时间值{^"_gbk, now.text()),
          popupbarjbxxkeymacro(context, area)};
}

MenuEntries selection_entries(Shell& shell, TextBox& area) {
  const auto order = [&area](std::string_view separator, ItemOrder way) {
    return
        [&area, separator, way] { area.replace_selection(reordered_selection(area.selected_text(), separator, way)); };
  };
  const auto table = [&](TextLayout layout) {
    return [&shell, &area, layout] { openlssjk(shell, area.selected_text(), layout); };
  };
  return {sub_menu("选中区域数据排序"_gbk,
                   {{"以逗号(,)为分隔符的各数据倒序"_gbk, order(",", ItemOrder::Reversed)},
                    {"以加号(+)为分隔符的各数据倒序"_gbk, order("+", ItemOrder::Reversed)},
                    {"回车换行为分隔符的各数据倒序"_gbk, order("\r", ItemOrder::Reversed)},
                    {"回车换行为分隔符的各数据按拼音顺序"_gbk, order("\r", ItemOrder::Pinyin)},
                    {"回车换行为分隔符的各数据按笔划顺序"_gbk, order("\r", ItemOrder::Strokes)}},
                   area.has_selection()),
          {"选中区域数据(列分隔符为逗号、制表符、空格)形成临时数据表"_gbk, table(TextLayout::AsWritten),
           area.has_selection()},
          {"选中区域数据(列分隔符为逗号、制表符、空格)转置后形成临时数据表"_gbk, table(TextLayout::Transposed),
           area.has_selection()}};
}

}  // namespace

MenuEntries data_tidying_menu(Shell& shell, TextBox& area, const CalculatorActions& actions) {
  MenuEntries menu;
  for (const MenuEntries& group : {clipboard_entries(area), separator_entries(area), column_entries(area, actions),
                                   replacing_entries(shell.context, area, actions), selection_entries(shell, area)}) {
    menu.insert(menu.end(), group.begin(), group.end());
    menu.push_back(menu_separator());
  }
  menu.push_back({"?帮助?"_gbk, actions.toggle_help});
  return menu;
}

}  // namespace quarn
