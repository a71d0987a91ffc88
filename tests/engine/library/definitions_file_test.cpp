/*
 * Checks that a definitions library survives being saved and loaded, and how it is laid out in
 * tables. The file test goes through the configured file name; the table tests convert directly
 * between library and tables and look at row order, deleted rows and packed cells.
 */
#include "engine/library/definitions_file.h"

#include "engine/library/definitions_tables.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;

using DefinitionsFile = CoreTest;

// Mixes entries with and without a date of last use, and one value row without a condition, so
// that empty parts are compared too.
DefinitionsLibrary sample_library() {
  const Date used = Date::from_parts(2024, 1, 31);
  return {.sets = {{"Z(p)", "<<p>>", used}, {"甲"_gbk, "<<a>>"}},
          .conditions = {{"C", "age>1", ",AGE,", used}},
          .value_groupings = {{"SEX", "G", {{"m", "2"}, {"f", "1"}}, used}},
          .computed_fields = {{"X", {}, {{"<<t>>.amount", "bh<=>id", "N"}}},
                              {"Y", {{"age>60", "old"}, {"", "other"}, {"age>30", "middle"}}, {}, used}}};
}

TEST_F(DefinitionsFile, IsLoadedFromTheDataFolderAsItWasSaved) {
  // No definitions have been saved at this point, and loading gives an empty library instead of
  // failing.
  EXPECT_EQ(load_configured_definitions(context), DefinitionsLibrary());
  settings.jbxx_fztjjljname = Path::from_text("my.fztjjlj");
  ASSERT_TRUE(write_definitions_file(context, data_folder / "my.fztjjlj", sample_library()));
  EXPECT_EQ(load_configured_definitions(context), sample_library());

  const std::string bytes = contents(definitions_file(context));
  // Half a file must give no library at all, not the entries that can still be read.
  EXPECT_FALSE(read_definitions_file(context, write_data_file("cut.fztjjlj", bytes.substr(0, bytes.size() / 2))));
}

TEST(DefinitionsTables, ExtendedFieldsAreSortedButTheirRowsAreNot) {
  DefinitionsLibrary library = sample_library();
  // Y now comes first and the tables must put X back before it. The rows inside Y keep their
  // order, with the empty condition still in the middle. The source, keys and type of X share one
  // cell, divided by control characters.
  std::swap(library.computed_fields[0], library.computed_fields[1]);
  const DefinitionsTables tables = library_to_tables(library);
  EXPECT_EQ(structure_of(tables.sets), "记录集名称 C(120), 记录集 M, 访问日期 D");
  EXPECT_EQ(structure_of(tables.conditions), "条件名称 C(120), 条件 M, 字段范围 M, 访问日期 D");
  EXPECT_EQ(structure_of(tables.value_groupings), "字段 C(10), 组名 C(120), 字段值 C(100), 分组标志 C(32), 访问日期 D");
  EXPECT_THAT(rows_of(tables.computed_fields), ElementsAre("X|<<t>>.amount\2bh<=>id|\x12N|", "Y|age>60|old|2024.01.31",
                                                           "Y||other|2024.01.31", "Y|age>30|middle|2024.01.31"));
}

TEST(DefinitionsTables, OnlyLiveRowsCountWhereverTheyStand) {
  // The rows of A are gathered although C stands between them. The deleted B and the row of A
  // without any values are dropped.
  const Table rows =
      make_table("组名 C(120), 字段值 M, 分组标志 C(32), 访问日期 D", {"A|x|1", "*B|y|2", "C|z|3", "A||", "A|w|4"});
  EXPECT_THAT(library_from_tables({.computed_fields = rows}).computed_fields,
              ElementsAre(ComputedField{"A", {{"x", "1"}, {"w", "4"}}}, ComputedField{"C", {{"z", "3"}}}));
}

}  // namespace
}  // namespace quarn
