/*
 * Imports a sheet of a workbook as a table, with the workbook written by the program's own export.
 * The fields are renamed and retyped in the window before the import.
 */
#include "core/workbook_export.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "support/journey/journey_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using SlowImportWindow = JourneyTest;

TEST_F(SlowImportWindow, MakesATableFromTheChosenSheet) {
  const Path book = data_folder / "一月.xls"_gbk;
  copydbftoxls(context(), book.text(), make_table("姓名 C(9), 工资 N(30,2)", {"张三|1200.50"}),
               {.offer_to_open = false});
  Table opened;
  // Takes the place of opening an editor: the table is read into opened, where its structure and
  // rows can be compared.
  shell().services.open_table = [&](const Path& table) { opened = context().tables.read(table); };

  menu({"数据/", "新建数据表", "导入自电子表格工作表"});
  EXPECT_FALSE(menu_enabled({"数据/", "新建数据表", "导入自电子表格工作表"}));
  click("选择电子表格");
  choose_file(book);
  click(find("List1"), {10, 8});
  EXPECT_EQ(text_in("Label1"), "一月<" + book.native());

  fill("field_name2", "姓名");
  click("import");
  expect_message("!!不可出现重复字段名：姓名");
  fill("field_name2", "实发");
  find<QComboBox>("field_type2").setCurrentText("N");
  // One decimal is kept, so 1200.50 arrives as 1200.5.
  find<QSpinBox>("field_dec2").setValue(1);
  click("import");
  EXPECT_EQ(structure_of(opened), "姓名 C(10), 实发 N(20,1)");
  EXPECT_EQ(text_of(opened), "张三|1200.5");

  click("选择电子表格");
  // The first 700 bytes are a damaged workbook; it is reported by name and import stays disabled.
  choose_file(write_data_file("b.xls", read_file_start(context().files, book, 700)));
  expect_message("b.xls");
  EXPECT_FALSE(find("import").isEnabled());
}

}  // namespace
}  // namespace quarn
