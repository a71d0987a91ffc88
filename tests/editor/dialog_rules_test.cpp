/*
 * Checks the rules behind the field and option dialogs without showing a window. A test changes
 * the dialog's values, confirms them or reads the result, and compares that with the open
 * Document. Steps within a test build on each other, so their order matters.
 */
#include "editor/dialogs/field_properties.h"
#include "editor/dialogs/field_usage.h"
#include "editor/dialogs/option_rules.h"
#include "editor/input/protection.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using EditorDialogsTest = EditorTest;

TEST_F(EditorDialogsTest, AFieldIsOnlyReturnedWhenItChanged) {
  Document& table = open("A1 N(8), 日期 D, 未命名1 L", {"-123"}, {.efx = {formula(FormulaTrigger::Manual, "a1=1")}});
  FieldProperties field(table, 0);
  // The stored -123 takes four characters, which sets the least width the field may have.
  EXPECT_EQ(field.minfldlen(), 4);
  EXPECT_THAT(to_utf8(field.usage_warning()), StartsWith("重要提醒：在公式,中"));
  // Write protection belongs to the column, so confirming applies it and still reports no changed
  // field.
  field.write_protected = true;
  ASSERT_TRUE(field.confirm());
  EXPECT_EQ(field.result(), std::nullopt);
  EXPECT_TRUE(column_is_read_only(table, 0));

  // The second column already has this name, so it is refused.
  field.name = "日期"_gbk;
  EXPECT_FALSE(field.confirm());
  field.name = "a";
  field.set_type(FieldType::Text);
  field.set_width(28);
  EXPECT_EQ(field.result(), Field::text("A", 28));

  FieldProperties date(table, 1);
  date.set_type(FieldType::Number);
  EXPECT_EQ(date.result(), Field::number("日期"_gbk, 8, 2));
  date.set_width(2);
  EXPECT_EQ(date.decimals(), 1);

  // 未命名1 is taken, so the new column gets the next number.
  table.insert_column(3);
  EXPECT_EQ(FieldProperties(table, 3).result(), Field::text("未命名2"_gbk, 64));
}

// The parameter a1 of Q hides the field A1 even though the condition's list names it; R has no
// parameter, so there the field counts.
TEST_F(EditorDialogsTest, AConditionDoesNotUseAFieldNamedLikeItsParameter) {
  Document& table = open("A1 N(8)", {"1"});
  DefinitionsLibrary library{.conditions = {{"Q(a1)", "a1>0", ",A1,"}}};
  EXPECT_THAT(places_using_field(table.accessory, library, "A1"), testing::IsEmpty());
  library.conditions.push_back({"R", "a1>0", ",A1,"});
  EXPECT_THAT(places_using_field(table.accessory, library, "A1"), ElementsAre("条件定义"_gbk));
}

TEST(FieldNames, HoldTenBytesOfWholeNameCharacters) {
  EXPECT_EQ(filter_field_name("1_A-1_B"), "A1_B");
  // In GBK, a and four characters make 9 bytes; a fifth would make 11 and is dropped whole.
  EXPECT_EQ(filter_field_name("a一二三四五"_gbk), "a一二三四"_gbk);
}

TEST_F(EditorDialogsTest, OptionsImplyEachOtherAndOnlyChangesCount) {
  EditOptions options;
  click_option(options, EditOption::NoChanges, true);
  EXPECT_EQ(options.bits, 0b101111);
  // Clearing bit 3 takes bit 5 with it, while the lowest three bits stay.
  click_option(options, EditOption::NoDeletingColumns, false);
  EXPECT_EQ(options.bits, 0b000111);
  options.auto_open_list = with_listed_record_set(with_listed_file("", Path::from_text("/a,b")), "<<$<<a>>,x>>");
  EXPECT_THAT(option_list_entries(options.auto_open_list), ElementsAre("/a,b", "<<$<<a>>,x>>"));

  Document& table = open("A L", {"T"});
  apply_edit_options(table, table.accessory.options, " ");
  EXPECT_FALSE(table.datachanged());
  apply_edit_options(table, options, "");
  EXPECT_TRUE(table.datachanged());
}

}  // namespace
}  // namespace quarn
