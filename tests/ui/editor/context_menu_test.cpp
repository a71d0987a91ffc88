/*
 * Works the table editor through its context menu, hot keys and mouse presses, and checks the
 * visible rows, marks, caption, log and stored file. Most tests open a three-row table, mark rows
 * or columns, run a bar by its caption and look at the result. Captions are matched as text,
 * including leading spaces and counts, and what is offered depends on place, marks, clipboard and
 * options. Where a table of cases is used, every case opens its own editor so that marks do not
 * carry over.
 */
#include "editops/marks/marking.h"
#include "editor/view_export.h"
#include "support/journey/editor_journey.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Matches when at least one caption starts with the text, so shortcuts or details at the end of a
// caption need not be spelled out.
auto offers(const std::string& beginning) { return Contains(StartsWith(beginning)); }

// Fixture with a small payroll table and helpers that either run a bar of the menu or read its
// captions.
class ContextMenu : public EditorJourney {
 protected:
  // Wages of 300, 100 and 200 give a sum of 600 and a mean of 200, the numbers found in captions
  // and clipboard checks. 乙 occurs twice, for filters and groups. The returned path is for tests
  // that look at the stored file.
  Path open_payroll(const Accessory& accessory = {}) {
    return open("姓名 C(8), 部门 C(4), 工资 N(6)", {"张三|乙|300", "李四|甲|100", "王五|乙|200"}, accessory);
  }
  // The right click also moves to the place, so bars that act on the current cell or column take
  // the one given here.
  void run_bar(const GridHit& place, const MenuPath& path) {
    right_click_on(place);
    choose(path);
  }
  // Reads the captions at the end of the path without running a bar. Esc is pressed until no popup
  // is left, since a submenu lies above its parent and an open menu would take the next input.
  std::vector<std::string> bars(const GridHit& place, const MenuPath& path = {}) {
    right_click_on(place);
    const std::vector<std::string> captions = popup_bars(path);
    while (is_open("_epp")) press("Esc");
    return captions;
  }
  // Answers the expression builder that some bars open.
  void enter_list(std::string_view list) {
    fill("Edit1", list);
    click("好了");
  }
  Rows marked_rows() { return document().marks.records.records(); }
};

TEST_F(ContextMenu, FollowsThePlaceTheMarksAndTheClipboard) {
  open_payroll();
  // The matchers also state what must be missing: the corner belongs to no cell, so bars for the
  // current cell and for copying are absent there.
  EXPECT_THAT(bars(corner()), AllOf(offers("~光标左边列分窗口"), offers("可见共3个记录的汇总查询"), Not(offers("复制")),
                                    Not(offers("当前单元格")), offers("~设置源记录集")));
  // 删除所选列 carries a leading ~ while no column is marked. The numeric column lacks the bar for
  // aligning text.
  EXPECT_THAT(bars(cell(0, "姓名"), {"列(块)操作"}), AllOf(offers("~删除所选列"), offers("字符值居右")));
  EXPECT_THAT(bars(cell(0, "工资"), {"列(块)操作"}), Not(offers("字符值居右")));

  click_on(header("工资"));
  run_bar(header("工资"), {"复制块合计数600"});
  // The bar copies the sum 300+100+200 as plain text, so the menu then offers the paste without a
  // source. After copying the block itself, it offers the one with a source instead.
  EXPECT_EQ(clipboard_text(), "600");
  EXPECT_THAT(bars(cell(0, "姓名")), offers("无源粘贴"));
  run_bar(header("工资"), {"复制(Ctrl+C)"});
  EXPECT_THAT(bars(cell(0, "姓名")), AllOf(offers("有源插入粘贴于当前行（列）之前"), Not(offers("无源粘贴"))));

  run_bar(cell(0, "姓名"), {"所在窗口改为清单样式"});
  EXPECT_THAT(bars(header("姓名")).front(), HasSubstr("查找过滤工具"));
}

TEST_F(ContextMenu, ObeysTheOptions) {
  // Every option is set in the table's accessory before opening, so the menu is built under all of
  // them at once.
  Accessory accessory;
  for (const EditOption option : {EditOption::NoNewRows, EditOption::NoNewColumns, EditOption::NoDeletingRows,
                                  EditOption::NoDeletingColumns, EditOption::NoChanges}) {
    accessory.options.set(option);
  }
  open_payroll(accessory);
  click_on(header("姓名"));
  // Something has to be on the clipboard first, otherwise the missing paste bars would prove
  // nothing about the options.
  press("Ctrl+C");
  // The (*) after the caption shows that options are set for this table.
  EXPECT_THAT(bars(cell(0, "姓名")), AllOf(Contains("选项(*)"), Not(Contains(HasSubstr("粘贴")))));
  EXPECT_THAT(bars(cell(0, "姓名"), {"行(块)操作"}),
              AllOf(offers("~在当前记录之后"), Not(Contains(HasSubstr("删除"))), Not(offers("记录集记录的追加"))));
  EXPECT_THAT(bars(cell(0, "姓名"), {"列(块)操作"}),
              AllOf(IsSupersetOf({"~插入一列于当前列之后", "~所选字符或复制字符替换", "~字符值居左"}),
                    Not(Contains(HasSubstr("删除"))), Not(Contains(HasSubstr("填充")))));
}

TEST_F(ContextMenu, AnElementTableTakesNoNewRows) {
  // Must precede the opening, so that the .ry table is taken with its name and key fields known.
  use_element_fields();
  open(store("staff.ry", make_table("姓名 C(8), 编号 C(6)", {"张三|1"})));
  EXPECT_THAT(bars(cell(0, "姓名"), {"行(块)操作"}),
              AllOf(Contains("~将所选人员移入相应的删除元素表中"), Not(Contains(HasSubstr("追加")))));
  EXPECT_THAT(bars(cell(0, "姓名")), offers("~设置源记录集"));
}

// Sorts, filters, inserts, fills and deletes in a row, to show that each operation works on what
// the earlier ones left visible and that saving still keeps every record.
TEST_F(ContextMenu, OperationsComposeAndAreSaved) {
  const Path file = open_payroll();
  run_bar(cell(0, "工资"), {"排序/取消排序"});
  enter_list("工资");
  // The fifteen spaces are part of the caption. A bar with the same words but another indent does
  // something else, so the padding must match.
  run_bar(header("部门"), {"高级过滤", std::string(15, ' ') + "光标所在字段值"});
  // Sorted by wage the order is 100, 200, 300, and the filter on 乙 takes out the first of them.
  EXPECT_EQ(shown(), "王五|乙|200; 张三|乙|300");

  run_bar(header("姓名"), {"列(块)操作", "插入一列"});
  type_into(0, "未命名1", "重复\n");
  click_on(header("未命名1"));
  run_bar(header("未命名1"), {"列(块)操作", "列块头值填充"});
  // Pressing the marked header again removes its mark. Otherwise the new column would be deleted
  // along with 部门.
  click_on(header("未命名1"));
  click_on(header("部门"));
  run_bar(header("部门"), {"列(块)操作", "删除所选列"});
  answer("确定删除列:部门", Answer::Yes);

  // Switches to the one record that the filter had hidden. Its new column is empty, because the
  // fill reached visible rows only.
  run_bar(corner(), {"高级过滤", "未被显示的其余记录"});
  EXPECT_EQ(shown(), "李四||100");
  // Shows all records again before saving, so that the row count at the end covers the whole
  // table.
  press("Ctrl+A");
  press("Ctrl+S");
  // The file takes over the sorted order, by wage, and not the order in which the records were
  // first stored.
  EXPECT_EQ(text_of(stored(file)), "李四||100; 王五|重复|200; 张三|重复|300");
  EXPECT_EQ(document().view().row_count(), 3);
}

// A column inserted from the menu is a field with a name of its own, and a change that a save keeps.
TEST_F(ContextMenu, InsertedColumnsAreNamedAndSaved) {
  const Path file = open_payroll();
  // Both columns go directly after 姓名, so the second one, 未命名2, ends up to the left of 未命名1.
  for (int time = 0; time < 2; ++time) run_bar(cell(0, "姓名"), {"列(块)操作", "插入一列于当前列之后"});
  EXPECT_THAT(caption(), HasSubstr("*"));
  // Enter completes the entry, and x lands in the second row of the column inserted first.
  type_into(1, "未命名1", "x\n");
  press("Ctrl+S");
  EXPECT_EQ(structure_of(stored(file)), "姓名 C(8), 未命名2 C(64), 未命名1 C(64), 部门 C(4), 工资 N(6)");
  EXPECT_EQ(text_of(stored(file)), "张三|||乙|300; 李四||x|甲|100; 王五|||乙|200");
}

// Each case has a fresh editor, whose menu is opened on the first cell.
TEST_F(ContextMenu, EachBarReachesItsOperation) {
  use_element_fields();
  // Of the two keys, 1 is already in the edited table and 9 is not, while the field 新 is unknown
  // to it. This tells the append bars apart: all or just new records, with or without new fields.
  store("more.dbf", make_table("编号 C(6), 新 C(1)", {"1|x", "9|y"}));
  const std::string rows = "行(块)操作", columns = "列(块)操作", filters = "高级过滤",
                    totals = "可见共3个记录的汇总查询";
  // The captions under both groups are alike but for their indent. For 工资<3 the rows give false,
  // true, true, so the repeated value keeps the last two. 工资>0 is true for all three, so the
  // single one keeps just the first row.
  const std::string repeated(15, ' '), single(17, ' ');
  const GridHit name{GridPart::Header, kNoRow, 0}, pay{GridPart::Header, kNoRow, 2};
  // An empty list or question means that the bar does not ask for it. The clicks come before the
  // menu and set the marks that block operations need.
  const struct {
    std::vector<GridHit> clicks;
    MenuPath bar;
    std::string result;    // the rows and columns that can be seen
    std::string list;      // for the builder
    std::string question;  // which is answered with Yes
  } cases[] = {
      {{}, {rows, "在当前记录之前"}, "||0; 乙|1|3; 甲|1|1; 乙|2|2"},
      {{}, {rows, "在当前记录之后"}, "乙|1|3; ||0; 甲|1|1; 乙|2|2"},
      {{selector(1)}, {rows, "只显示行块"}, "甲|1|1"},
      {{selector(1)}, {rows, "行块隐藏"}, "乙|1|3; 乙|2|2"},
      {{selector(1)}, {rows, "行块清零"}, "乙|1|3; ||0; 乙|2|2"},
      {{},
       {rows, "     只追加当前编缉库中没有的,不追加字段"},
       "乙|1|3; 甲|1|1; 乙|2|2; |9|0",
       "<<more>>",
       "录入记录1个"},
      {{}, {rows, "     追加全部记录,同时追加字段"}, "乙|1|3|; 甲|1|1|; 乙|2|2|; |1|0|x; |9|0|y", "<<more>>", "2个"},
      {{},
       {rows, "     只追加当前编缉库中没有的,同时追加字段"},
       "乙|1|3|; 甲|1|1|; 乙|2|2|; |9|0|y",
       "<<more>>",
       "1个"},
      {{pay}, {columns, "所选列隐藏"}, "乙|1; 甲|1; 乙|2"},
      {{pay}, {columns, "只显示所选列"}, "3; 1; 2"},
      {{name}, {columns, "列块清零"}, "|1|3; |1|1; |2|2"},
      {{pay}, {columns, "列块负值"}, "乙|1|-3; 甲|1|-1; 乙|2|-2"},
      {{}, {columns, "字符值居右"}, "      乙|1|3;       甲|1|1;       乙|2|2"},
      {{}, {columns, "分列：以字符位置处"}, "乙||乙|1|3; 甲||甲|1|1; 乙||乙|2|2"},
      {{}, {filters, repeated + "主键值"}, "乙|1|3; 甲|1|1"},
      {{}, {filters, repeated + "名称值"}, "乙|1|3; 乙|2|2"},
      {{}, {filters, repeated + "表达式列表的值"}, "甲|1|1; 乙|2|2", "工资<3"},
      {{}, {filters, single + "表达式列表值"}, "乙|1|3", "工资>0"},
      {{}, {totals, "表达式值分组汇总表:同值压缩分组"}, "乙|2|乙|1|5; 甲|1|甲|1|1", "姓名"},
      {{}, {totals, "表达式值分组汇总表:自然分组"}, "乙|1|乙|1|3; 甲|1|甲|1|1; 乙|1|乙|2|2", "姓名"},
  };
  for (const auto& each : cases) {
    open("姓名 C(8), 编号 C(6), 工资 N(6)", {"乙|1|3", "甲|1|1", "乙|2|2"});
    for (const GridHit& place : each.clicks) click_on(place);
    run_bar(cell(0, "姓名"), each.bar);
    // The builder comes up before the question, so the list has to be entered first.
    if (!each.list.empty()) enter_list(each.list);
    if (!each.question.empty()) answer(each.question, Answer::Yes);
    // Takes the rows in view and leaves hidden columns out, so a case that hides a column shows it
    // by a shorter row.
    const ViewExport seen{.rows = ExportedRows::Shown, .hidden_columns = false, .default_fields = DefaultFields::None};
    EXPECT_EQ(text_of(savetodbf(document(), seen)), each.result) << each.bar.back();
  }
}

// The bars that the other journeys leave aside. Each case has a fresh editor, and opens the menu on the first cell.
TEST_F(ContextMenu, TheRemainingBarsDoTheirWork) {
  use_element_fields();
  const std::string rows = "行(块)操作", columns = "列(块)操作", filters = "高级过滤",
                    totals = "可见共3个记录的汇总查询", single(17, ' ');
  // The preparation runs after the table is opened and before the menu. The check runs while that
  // editor is still there.
  const struct {
    std::string name;
    std::function<void()> prepare;
    MenuPath bar;
    std::function<void()> check;
  } cases[] = {
      {"block corners",
       [&] { click_on(cell(1, "编号")); },
       {"当前单元格设块头标记"},
       [&] {
         // The head was set where the menu opened, in the first cell, and not at the cell pressed
         // before. With the tail here the block covers all three rows, and the wages 3+1+2 give 6
         // with a mean of 2.00.
         click_on(cell(2, "工资"));
         run_bar(cell(2, "工资"), {"当前单元格设块尾标记"});
         EXPECT_EQ(marked_rows(), (Rows{0, 1, 2}));
         EXPECT_EQ(caption(), "合计所选块区域3个记录,合计数值:6平均值为:2.00");
       }},
      {"cut",
       [&] { click_on(selector(1)); },
       {"剪切(Ctrl+X)"},
       [&] {
         // The cut row counts as a block with a source, so it can be inserted before the first
         // row, which moves 甲 to the top.
         EXPECT_THAT(bars(cell(0, "姓名")), offers("有源插入粘贴于当前行（列）之前"));
         run_bar(cell(0, "姓名"), {"有源插入粘贴于当前行（列）之前"});
         EXPECT_EQ(shown(), "甲|1|1; 乙|1|3; 乙|2|2");
       }},
      {"row block between marks",
       [&] { click_on(selector(2)); },
       {rows, "涂行块"},
       [&] { EXPECT_EQ(marked_rows(), (Rows{0, 1, 2})); }},
      {"hidden rows shown again",
       [&] {
         // Hides the middle row first, since the bar under test could not show an effect on a
         // complete table.
         click_on(selector(1));
         press("Ctrl+H");
       },
       {rows, "取消行块隐藏"},
       [&] { EXPECT_EQ(shown(), "乙|1|3; 甲|1|1; 乙|2|2"); }},
      {"column block", [] {}, {columns, "涂列块"}, [&] { EXPECT_EQ(marked_shown_columns(document()).size(), 3); }},
      {"hidden columns shown again",
       [&] {
         click_on(header("工资"));
         press("Ctrl+H");
       },
       {columns, "取消列隐藏"},
       [&] { EXPECT_EQ(shown(), "乙|1|3; 甲|1|1; 乙|2|2"); }},
      {"texts to the left",
       [&] { run_bar(cell(0, "姓名"), {columns, "字符值居右"}); },
       {columns, "字符值居左"},
       [&] { EXPECT_EQ(shown(), "乙|1|3; 甲|1|1; 乙|2|2"); }},
      {"list view again",
       [&] { run_bar(cell(0, "姓名"), {"所在窗口改为清单样式"}); },
       {"所在窗口改为列表样式"},
       [&] { EXPECT_TRUE(editor().grid().isinbrowse()); }},
      {"all records",
       [&] {
         // Ctrl+Y leaves just the marked row in view, so the bar has two rows to bring back.
         click_on(selector(1));
         press("Ctrl+Y");
       },
       {"显示本数据表全部记录"},
       [&] { EXPECT_EQ(shown(), "乙|1|3; 甲|1|1; 乙|2|2"); }},
      {"one per key", [] {}, {filters, single + "主键值"}, [&] { EXPECT_EQ(shown(), "乙|1|3; 乙|2|2"); }},
      {"one per name", [] {}, {filters, single + "名称值"}, [&] { EXPECT_EQ(shown(), "乙|1|3; 甲|1|1"); }},
      {"one per value of the pressed column",
       [] {},
       {filters, single + "光标所在字段值"},
       [&] { EXPECT_EQ(shown(), "乙|1|3; 甲|1|1"); }},
      {"listing",
       [] {},
       {totals, "列表式打印"},
       [&] {
         answer("是否输出一个各字段的简要汇总", Answer::No);
         answer("按Y打印", Answer::No);
         press("Esc");
         EXPECT_THAT(log(), HasSubstr("可见记录列表式输出(打印时间"));
         EXPECT_THAT(log(), EndsWith("姓名\t编号\t工资\r\n乙\t1\t3\r\n甲\t1\t1\r\n乙\t2\t2\r\n"));
       }},
      {"field totals",
       [] {},
       {"可见共3个记录字段值数值型汇总"},
       [&] { EXPECT_THAT(log(), HasSubstr("[姓名]非空值个数:3  [编号]非空值个数:3  [工资](非零个数3):6")); }},
      {"block sum to the calculator",
       [&] { click_on(header("工资")); },
       {"将块合计数6发送至计算器"},
       [&] { EXPECT_EQ(text_in("Edit1"), "6\n"); }},
      {"source of the names",
       [] {},
       {"设置源记录集及元素名称输入选项", "设置元素的来源记录集"},
       [&] { EXPECT_TRUE(is_open("jljtj")); }},
  };
  for (const auto& each : cases) {
    // Names the case in every failure below, since the checks all report from shared code.
    SCOPED_TRACE(each.name);
    open("姓名 C(8), 编号 C(6), 工资 N(6)", {"乙|1|3", "甲|1|1", "乙|2|2"});
    each.prepare();
    run_bar(cell(0, "姓名"), each.bar);
    each.check();
    // Drops the editor with its changes and starts afresh, so no mark, view or unsaved change
    // reaches the next case. The element fields have to be set again after the start.
    abandon();
    start();
    use_element_fields();
  }
}

// A switch either changes its caption to the opposite action or gets a check mark in front, so the
// same menu is read before and after running it.
TEST_F(ContextMenu, SwitchesChangeTheirOwnBars) {
  use_element_fields();
  open("姓名 C(8), 编号 C(6)", {"甲|1"});
  const std::string names = "设置源记录集";
  const std::pair<MenuPath, std::string> cases[] = {
      {{"回车光标移动方向为向右"}, "回车光标移动方向为向下"},
      {{"行(块)操作", "打开插入追加"}, "关闭插入追加"},
      {{names, "在元素名称输入代码后"}, "✓在元素名称输入代码后"},
      {{names, "当输入代码只有一个"}, "✓当输入代码只有一个"},
      {{names, "当输入代码并获得"}, "✓当输入代码并获得"},
  };
  for (const auto& [bar, afterwards] : cases) {
    // The path without its last part names the menu that holds the bar. For a bar on the top level
    // it is empty, and the top level is read.
    const MenuPath menu(bar.begin(), bar.end() - 1);
    EXPECT_THAT(bars(cell(0, "编号"), menu), Not(offers(afterwards)));
    run_bar(cell(0, "编号"), bar);
    EXPECT_THAT(bars(cell(0, "编号"), menu), offers(afterwards));
  }
  run_bar(header("编号"), {"光标左边列分窗口"});
  run_bar(header("编号"), {"解除窗口分立"});
  EXPECT_FALSE(editor().grid().is_split());
}

TEST_F(ContextMenu, BarsOpenTheirWindows) {
  // With a column marked, the caption of the totals menu speaks of the marked area, unlike the one
  // used where nothing is marked.
  const std::string totals = "合计可见记录区域3个记录的汇总查询";
  // The second text is whatever identifies the opened window: a name of its own, or the button of
  // the builder.
  const std::pair<MenuPath, std::string> cases[] = {
      {{"查找过滤工具"}, "SEARCHTEXT"},
      {{"公式设置与计算"}, "FORMULAFORM"},
      {{"设置字段值快捷挂弹"}, "好了"},
      {{"建立数据表关联显示"}, "open_with_table"},
      {{"选项"}, "editdbfoption"},
      {{"本数据表附加说明"}, "LABELEDITTEXT"},
      {{"所见记录统计查询输出"}, "outprintlist"},
      {{"列(块)操作", "当前光标所在列更名称"}, "adddbffield"},
      {{totals, "字段表达式数值汇总至屏幕"}, "好了"},
      {{"将块平均数200.00发送至计算器"}, "computenumberform"},
  };
  for (const auto& [bar, widget] : cases) {
    open_payroll();
    // Marks the wage column, without which the bar with the mean, 600/3=200.00, would not be in
    // the menu.
    click_on(header("工资"));
    run_bar(header("工资"), bar);
    EXPECT_TRUE(is_open(widget)) << bar.back();
    abandon();
    start();
  }
}

TEST_F(ContextMenu, ListingsReachTheScreenAndAFailureIsReported) {
  // A one-character field holding 9 and x suits both parts: it lists as text, and it has no room
  // for the value after 9.
  open("A C(1)", {"9", "x"});
  const std::string totals = "可见共2个记录的汇总查询";
  run_bar(header("A"), {totals, "清单式打印"});
  answer("按Y打印", Answer::No);
  press("Esc");
  EXPECT_THAT(log(), HasSubstr("[A]9 \r\n\r\n[A]x"));
  run_bar(header("A"), {totals, "所有(所选)字段值列表"});
  expect_message("汇总结果已显示于背景屏幕上");
  EXPECT_THAT(log(), HasSubstr("可见记录的"));

  click_on(header("A"));
  run_bar(header("A"), {"列(块)操作", "列块值增1填充"});
  // The fill would put 10 into the second row, which does not fit in C(1). The row is reported and
  // keeps its x.
  expect_message("注意:有1个单元格因长度不够或类型不符未能填充,首先是第2行“A”");
  EXPECT_EQ(shown(), "9; x");
}

TEST_F(ContextMenu, AHeaderTypesItsFieldIntoTheFormulaBuilder) {
  const Path other = open("B N(1)", {"1"});
  // Kept as a reference because editor() means another window once the second table is open.
  EditorWindow& other_window = editor();
  open("A N(1)", {"1"});
  EditorWindow& own_window = editor();
  run_bar(header("A"), {"公式设置与计算"});
  click("编缉公式");
  for (EditorWindow* window : {&own_window, &other_window}) {
    act([&] { shell().windows.show(*window); });
    click_on({GridPart::Header, kNoRow, 0});
  }
  // A field of the builder's own table is written bare, one of another table with the path of its
  // file in front.
  EXPECT_EQ(text_in("Edit1"), "A<<" + to_utf8(other.text()) + ">>.B");
}

// The click leaves the builder's box with the keys, its caret after the name, whichever editor the header is in.
TEST_F(ContextMenu, KeysTypedAfterAHeaderClickGoIntoTheFormulaBuilder) {
  const Path other = open("奖金 N(3)", {"1"});
  EditorWindow& other_window = editor();
  open_payroll();
  run_bar(header("工资"), {"公式设置与计算"});
  click("编缉公式");
  click_on(header("工资"));
  type("=1");
  // The name goes in at the caret, and the keys typed next follow it without a click into the box.
  EXPECT_EQ(text_in("Edit1"), "工资=1");
  click_on(header("工资"));
  EXPECT_EQ(text_in("Edit1"), "工资=1工资");
  // The replaced text shows that Ctrl+A reached the builder's box and not the grid, where it would
  // show all records.
  press("Ctrl+A");
  type("部门=");
  EXPECT_EQ(text_in("Edit1"), "部门=");

  act([&] { shell().windows.show(other_window); });
  click_on(header("奖金"));
  type("+1");
  EXPECT_EQ(text_in("Edit1"), "部门=<<" + to_utf8(other.text()) + ">>.奖金+1");
}

// Coming back to the builder from a table editor, the keys go to its box, whichever of its lists had them before;
// the grid's hot keys stay with the grid.
TEST_F(ContextMenu, ComingBackGivesTheKeysToTheBoxOfTheFormulaBuilder) {
  open_payroll();
  run_bar(header("工资"), {"公式设置与计算"});
  click("编缉公式");
  QWidget& builder = front();
  // Gives the keys to one of the builder's lists before leaving it, so that merely restoring the
  // earlier focus would not pass the check.
  click(find("List3"));
  click_on(cell(0, "工资"));
  act([&] { builder.activateWindow(); });
  type("z");
  EXPECT_EQ(text_in("Edit1"), "z");
  press("Ctrl+Left");
  // Ctrl+Left marks a row when the grid has the keys. No mark means that the builder did not pass
  // it on.
  EXPECT_TRUE(marked_rows().empty());
}

TEST_F(ContextMenu, TotalsOpenInAnEditorOfTheirOwn) {
  open_payroll();
  run_bar(header("部门"), {"可见共3个记录的汇总查询", "光标所在列"});
  // The totals open in front as a table of their own, so they have to be put away before the next
  // bar can be run on the payroll.
  EXPECT_EQ(to_utf8(from_qt(front().windowTitle())), "合计结果");
  click("确认");
  run_bar(header("部门"), {"可见共3个记录的汇总查询", "表达式值分组汇总表:重新排序分组"});
  enter_list("部门");
  // Each group shows its value, its count, the texts of its first record and the summed wage: for
  // 乙 that is 2 records and 300+200=500.
  EXPECT_EQ(shown(), "甲|1|李四|甲|100; 乙|2|张三|乙|500");
  EXPECT_TRUE(document().datachanged());
}

TEST_F(ContextMenu, PressesMarkRowsColumnsAndBlocks) {
  open_payroll();
  click_on(selector(0));
  click_on(selector(2), Qt::ShiftModifier);
  // Shift marked rows 0 to 2. A plain press on a marked row takes just that row out again.
  click_on(selector(1));
  EXPECT_EQ(marked_rows(), (Rows{0, 2}));
  // With some rows marked the corner clears them, and with none marked it marks all.
  click_on(corner());
  EXPECT_EQ(marked_rows(), Rows{});
  click_on(corner());
  EXPECT_EQ(marked_rows(), (Rows{0, 1, 2}));

  click_on(header("工资"));
  EXPECT_EQ(caption(), "合计可见记录区域3个记录,合计数值:600平均值为:200.00");
  click_on(header("姓名"), Qt::ShiftModifier);
  EXPECT_EQ(marked_shown_columns(document()).size(), 3);

  // A plain press in a cell ends the marking and becomes the start of the block that the next
  // Shift press closes: rows 0 and 1 with 300+100=400.
  click_on(cell(0, "部门"));
  EXPECT_EQ(document().marks.markroworcolumn, MarkMode::None);
  click_on(cell(1, "工资"), Qt::ShiftModifier);
  EXPECT_EQ(caption(), "合计所选块区域2个记录,合计数值:400平均值为:200.00");

  // Ctrl with a header press opens the field dialog. The rename changes the table's structure but
  // keeps type, width and place.
  click_on(header("部门"), Qt::ControlModifier);
  fill("Text1", "单位");
  click("确定");
  EXPECT_EQ(structure_of(document().table()), "姓名 C(8), 单位 C(4), 工资 N(6)");
}

TEST_F(ContextMenu, KeysMarkHideFillAndBlank) {
  open_payroll();
  const auto press_all = [this](const std::vector<std::string>& keys) {
    for (const std::string& key : keys) press(key);
  };
  // The row marked and hidden is the last one, 王五. Its mark outlives Ctrl+U, so Ctrl+Y can then
  // show that row alone.
  press_all({"Ctrl+Left", "Ctrl+H"});
  EXPECT_EQ(shown(), "张三|乙|300; 李四|甲|100");
  press_all({"Ctrl+U", "Ctrl+Y"});
  EXPECT_EQ(shown(), "王五|乙|200");
  // Blanking empties the record but does not remove it, so with all records in view it still
  // stands there as ||0.
  press_all({"Ctrl+Del", "Ctrl+A"});
  EXPECT_EQ(shown(), "张三|乙|300; 李四|甲|100; ||0");

  click_on(cell(0, "工资"));
  // Return and Enter are two different keys to Qt, and both have to set a block corner. The block
  // covers two rows, so the fill copies 300 over the 100 below it.
  press_all({"Ctrl+Return", "Down", "Ctrl+Enter", "Ctrl+D", "Ctrl+C"});
  EXPECT_EQ(clipboard_text(), "300\r\n300\r\n");
  press_all({"Ctrl+Up", "Ctrl+H"});
  EXPECT_TRUE(document().column(2).hidden);
  // The column has to be visible again before all are marked, as the count is of shown columns.
  press_all({"Ctrl+U", "Ctrl+Right"});
  EXPECT_EQ(marked_shown_columns(document()).size(), 3);
  press("Ctrl+Down");
  EXPECT_EQ(marked_rows(), (Rows{0, 1, 2}));
}

TEST_F(ContextMenu, RepeatedPressesInACellShowAndHideItsList) {
  open_payroll();
  std::string calls;
  // Replaces the real commands with recorders, so the order of calls can be checked without a list
  // on the screen.
  editors().grid_commands.bind(GridCommand::ShowQuickList, [&](EditorWindow&, PressedColumn) { calls += "show "; });
  editors().grid_commands.bind(GridCommand::HideQuickList, [&](EditorWindow&, PressedColumn) { calls += "hide "; });
  for (int presses = 0; presses < 5; ++presses) click_on(cell(0, "部门"));
  // Five presses make three calls: the first ones just settle on the cell, after which showing and
  // hiding alternate.
  EXPECT_EQ(calls, "show hide show ");
}

}  // namespace
}  // namespace quarn
