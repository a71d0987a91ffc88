/*
 * Follows a worksheet on its way into a table: fields are proposed from the header row, names and
 * sizes are corrected, and the displayed texts are then read as the types of their fields. A cell
 * that loses something is counted and reported, while one that cannot be held at all ends the
 * import with an error naming its row and column. Row numbers in messages count the header as row
 * 1.
 */
#include "toolbox/worksheet_import.h"

#include <gmock/gmock.h>

#include "platform/text/gbk.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Needs at least one row, as the first one sets the number of columns. The widths are taken before
// the rows are moved away.
SheetTexts sheet_of(std::vector<std::vector<std::string>> rows) {
  return {.column_widths = std::vector(rows.front().size(), 8), .rows = std::move(rows)};
}

// An empty string means that the import went through.
std::string import_failure(const SheetTexts& sheet, const std::vector<ImportField>& fields) {
  try {
    import_records(sheet, fields);
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

TEST(WorksheetImport, ProposesFieldsUpToTheFirstEmptyHeader) {
  SheetTexts sheet =
      sheet_of({{"工资(元)", "工资（补）", "工\n资", "pay", "PAY", "a b", "一二三四五六", "一二", "", "后"}});
  sheet.column_widths[0] = 0;
  sheet.column_widths[1] = 300;
  std::vector<std::string> proposed;
  for (const ImportField& field : propose_fields(sheet)) {
    proposed.push_back(to_utf8(field.field_name) + " " + std::to_string(field.field_len));
  }
  // Parentheses and line breaks are dropped from a header, so three columns become 工资 and the
  // later ones get digits appended. Names are compared without regard to case, "a b" falls back to
  // its position 6, and a long name is cut to five characters, ten bytes in GBK. Width 0 becomes
  // 8, and 300 becomes 254.
  EXPECT_THAT(proposed, ElementsAre("工资 8", "工资1 254", "工资12 8", "项pay 8", "项PAY1 8", "字段6 8", "一二三四五 8",
                                    "一二1 8"));
  EXPECT_TRUE(propose_fields({}).empty());
  EXPECT_TRUE(propose_fields({.column_widths = {8, 8}}).empty());
  EXPECT_THAT(propose_fields({.column_widths = {8, 8}, .rows = {{"a"}}}), testing::SizeIs(1));
}

TEST(WorksheetImport, ChecksEditedFields) {
  std::vector<ImportField> fields{
      {.field_name = "a"}, {.field_name = "1 x"}, {.field_name = "A "}, {.field_name = "b"}};
  replace_illegal_names(fields);
  EXPECT_EQ(fields[1].field_name, "______2");
  // The result is an index from 0: "A " repeats "a" despite its case and trailing blank. The 2 in
  // the replaced name above is a position counted from 1.
  EXPECT_EQ(repeated_name(fields), 2u);

  ImportField number{.field_type = FieldType::Number, .field_len = 30, .field_dec = 19};
  number.fit_to_type();
  EXPECT_EQ(std::pair(number.field_len, number.field_dec), std::pair(20, 18));
}

TEST(WorksheetImport, ReadsDisplayedTextsAsTheirFieldsTypesAndTellsWhatWasLost) {
  const SheetTexts sheet = sheet_of({{"名", "额", "日", "时", "真", "余"},
                                     {"甲\t\n乙", "¥1,200.50", "2020年1月31日", "2020/1/31 8:30", "TRUE", "x"},
                                     {"a\u00A0b", "(3)", "2020-02-29", "", "否", ""},
                                     {"一二三四五", "无", "", "", "1", ""},
                                     {"", "12.4%", "1/2/20", "", "", ""}});
  std::vector<ImportField> fields = propose_fields(sheet);
  // The column 余 is left out, so its "x" is neither imported nor counted as a loss. Five fields
  // remain, one for each letter below.
  fields.pop_back();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].field_type = static_cast<FieldType>("CNDTL"[i]);
  fields[1].field_dec = 2;

  const ImportedTable imported = import_records(sheet, fields);
  EXPECT_THAT(rows_of(imported.table), ElementsAre("甲\t\r\n乙|1200.50|2020.01.31|2020.01.31 08:30:00|T",
                                                   "a b|-3.00|2020.02.29||F", "一二三四|0.00|||T", "|0.12|||F"));
  // The four losses are 一二三四五 cut to eight bytes, 无 read as 0, 12.4% rounded from 0.124 to 0.12,
  // and 1/2/20, which gives no date.
  EXPECT_THAT(to_utf8(imported.losses), testing::AllOf(HasSubstr("有4个"), HasSubstr("第4行“名”")));
}

TEST(WorksheetImport, RefusesWhatNoTableCanHold) {
  const std::vector<ImportField> number{
      {.header = "n", .field_name = "n", .field_type = FieldType::Number, .field_len = 2}};
  EXPECT_THAT(import_failure(sheet_of({{"n"}, {"123"}}), number), HasSubstr("第2行“n”无法导入"));
  EXPECT_THAT(import_failure(sheet_of({{"n"}, {"1"}, {"😀"}}), number), HasSubstr("第3行“n”无法导入"));

  const SheetTexts wide = sheet_of({std::vector<std::string>(256, "-")});
  EXPECT_NE(import_failure(wide, propose_fields(wide)), "");
}

}  // namespace
}  // namespace quarn
