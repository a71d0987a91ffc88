#include "editops/marks/marking.h"
#include "support/journey/editor_journey.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

auto offers(const std::string& beginning) { return Contains(StartsWith(beginning)); }

class ContextMenu : public EditorJourney {
 protected:
  Path open_payroll(const Accessory& accessory = {}) {
    return open("姓名 C(8), 部门 C(4), 工资 N(6)", {"张三|乙|300", "李四|甲|100", "王五|乙|200"}, accessory);
  }
  void run_bar(const GridHit& place, const MenuPath& path) {
    right_click_on(place);
    choose(path);
  }
  std::vector<std::string> bars(const GridHit& place, const MenuPath& path = {}) {
    right_click_on(place);
    const std::vector<std::string> captions = popup_bars(path);
    while (is_open("_epp")) press("Esc");
    return captions;
  }
  void enter_list(std::string_view list) {
    fill("Edit1", list);
    click("好了");
  }
  Rows marked_rows() { return document().marks.records.records(); }
};

TEST_F(ContextMenu, FollowsThePlaceTheMarksAndTheClipboard) {
  open_payroll();
  EXPECT_THAT(bars(corner()), AllOf(offers("~光标左边列分窗口"), offers("可见共3个记录的汇总查询"), Not(offers("复制")),
                                    Not(offers("当前单元格")), offers("~设置源记录集")));
  EXPECT_THAT(bars(cell(0, "姓名"), {"列(块)操作"}), AllOf(offers("~删除所选列"), offers("字符值居右")));
  EXPECT_THAT(bars(cell(0, "工资"), {"列(块)操作"}), Not(offers("字符值居右")));

  click_on(header("工资"));
  run_bar(header("工资"), {"复制块合计数600"});
  EXPECT_EQ(clipboard_text(), "600");
  EXPECT_THAT(bars(cell(0, "姓名")), offers("无源粘贴"));
  run_bar(header("工资"), {"复制(Ctrl+C)"});
  EXPECT_THAT(bars(cell(0, "姓名")), AllOf(offers("有源插入粘贴于当前行（列）之前"), Not(offers("无源粘贴"))));

  run_bar(cell(0, "姓名"), {"所在窗口改为清单样式"});
  EXPECT_THAT(bars(header("姓名")).front(), HasSubstr("查找过滤工具"));
}

TEST_F(ContextMenu, ObeysTheOptions) {
  Accessory accessory;
  for (const EditOption option : {EditOption::NoNewRows, EditOption::NoNewColumns, EditOption::NoDeletingRows,
                                  EditOption::NoDeletingColumns, EditOption::NoChanges}) {
    accessory.options.set(option);
  }
  open_payroll(accessory);
  click_on(header("姓名"));
  press("Ctrl+C");
  EXPECT_THAT(bars(cell(0, "姓名")), AllOf(Contains("选项(*)"), Not(Contains(HasSubstr("粘贴")))));
  EXPECT_THAT(bars(cell(0, "姓名"), {"行(块)操作"}),
              AllOf(offers("~在当前记录之后"), Not(Contains(HasSubstr("删除"))), Not(offers("记录集记录的追加"))));
  EXPECT_THAT(bars(cell(0, "姓名"), {"列(块)操作"}),
              AllOf(IsSupersetOf({"~插入一列于当前列之后", "~所选字符或复制字符替换", "~字符值居左"}),
                    Not(Contains(HasSubstr("删除"))), Not(Contains(HasSubstr("填充")))));
}

TEST_F(ContextMenu, AnElementTableTakesNoNewRows) {
  use_element_fields();
  open(store("staff.ry", make_table("姓名 C(8), 编号 C(6)", {"张三|1"})));
  EXPECT_THAT(bars(cell(0, "姓名"), {"行(块)操作"}),
              AllOf(Contains("~将所选人员移入相应的删除元素表中"), Not(Contains(HasSubstr("追加")))));
  EXPECT_THAT(bars(cell(0, "姓名")), offers("~设置源记录集"));
}

TEST_F(ContextMenu, OperationsComposeAndAreSaved) {
  const Path file = open_payroll();
  run_bar(cell(0, "工资"), {"排序/取消排序"});
  enter_list("工资");
  run_bar(header("部门"), {"高级过滤", std::string(15, ' ') + "光标所在字段值"});
  EXPECT_EQ(shown(), "王五|乙|200; 张三|乙|300");

  run_bar(header("姓名"), {"列(块)操作", "插入一列"});
  click_on({GridPart::Cell, 0, 1});
  click("确定");
  type_into(0, "未命名1", "重复\n");
  click_on(header("未命名1"));
  run_bar(header("未命名1"), {"列(块)操作", "列块头值填充"});
  click_on(header("未命名1"));
  click_on(header("部门"));
  run_bar(header("部门"), {"列(块)操作", "删除所选列"});
  answer("确定删除列:部门", Answer::Yes);

  run_bar(corner(), {"高级过滤", "未被显示的其余记录"});
  EXPECT_EQ(shown(), "李四||100");
  press("Ctrl+A");
  press("Ctrl+S");
  EXPECT_EQ(text_of(stored(file)), "李四||100; 王五|重复|200; 张三|重复|300");
  EXPECT_EQ(document().view().row_count(), 3);
}

TEST_F(ContextMenu, TotalsOpenInAnEditorOfTheirOwn) {
  open_payroll();
  run_bar(header("部门"), {"可见共3个记录的汇总查询", "光标所在列"});
  EXPECT_EQ(to_utf8(from_qt(front().windowTitle())), "合计结果");
  click("确认");
  run_bar(header("部门"), {"可见共3个记录的汇总查询", "表达式值分组汇总表:重新排序分组"});
  enter_list("部门");
  EXPECT_EQ(shown(), "甲|1|李四|甲|100; 乙|2|张三|乙|500");
  EXPECT_TRUE(document().datachanged());
}

TEST_F(ContextMenu, PressesMarkRowsColumnsAndBlocks) {
  open_payroll();
  click_on(selector(0));
  click_on(selector(2), Qt::ShiftModifier);
  click_on(selector(1));
  EXPECT_EQ(marked_rows(), (Rows{0, 2}));
  click_on(corner());
  EXPECT_EQ(marked_rows(), Rows{});
  click_on(corner());
  EXPECT_EQ(marked_rows(), (Rows{0, 1, 2}));

  click_on(header("工资"));
  EXPECT_EQ(caption(), "合计可见记录区域3个记录,合计数值:600平均值为:200.00");
  click_on(header("姓名"), Qt::ShiftModifier);
  EXPECT_EQ(marked_shown_columns(document()).size(), 3);

  click_on(cell(0, "部门"));
  EXPECT_EQ(document().marks.markroworcolumn, MarkMode::None);
  click_on(cell(1, "工资"), Qt::ShiftModifier);
  EXPECT_EQ(caption(), "合计所选块区域2个记录,合计数值:400平均值为:200.00");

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
  press_all({"Ctrl+Left", "Ctrl+H"});
  EXPECT_EQ(shown(), "张三|乙|300; 李四|甲|100");
  press_all({"Ctrl+U", "Ctrl+Y"});
  EXPECT_EQ(shown(), "王五|乙|200");
  press_all({"Ctrl+Del", "Ctrl+A"});
  EXPECT_EQ(shown(), "张三|乙|300; 李四|甲|100; ||0");

  click_on(cell(0, "工资"));
  press_all({"Ctrl+Return", "Down", "Ctrl+Enter", "Ctrl+D", "Ctrl+C"});
  EXPECT_EQ(clipboard_text(), "300\r\n300\r\n");
  press_all({"Ctrl+Up", "Ctrl+H"});
  EXPECT_TRUE(document().column(2).hidden);
  press_all({"Ctrl+U", "Ctrl+Right"});
  EXPECT_EQ(marked_shown_columns(document()).size(), 3);
  press("Ctrl+Down");
  EXPECT_EQ(marked_rows(), (Rows{0, 1, 2}));
}

TEST_F(ContextMenu, RepeatedPressesInACellShowAndHideItsList) {
  open_payroll();
  std::string calls;
  editors().grid_commands.bind(GridCommand::ShowQuickList, [&](EditorWindow&, PressedColumn) { calls += "show "; });
  editors().grid_commands.bind(GridCommand::HideQuickList, [&](EditorWindow&, PressedColumn) { calls += "hide "; });
  for (int presses = 0; presses < 5; ++presses) click_on(cell(0, "部门"));
  EXPECT_EQ(calls, "show hide show ");
}

}  // namespace
}  // namespace quarn
