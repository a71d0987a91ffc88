/*
 * Checks the text that a picked field, operator and list of values turn into, and where it lands
 * in the expression. One helper assembles a choice, another applies the resulting edit to a text
 * with a marked caret, and the tests compare the whole text afterwards, so a wrong start or length
 * of the edit shows up as well.
 */
#include "definitions/builder/picker_text.h"

#include <gmock/gmock.h>

#include "platform/text/gbk.h"

namespace quarn {
namespace {

PickerChoice choose(char type, std::string_view op, std::string_view values) {
  PickerChoice choice{.field = "F", .type = type, .values = to_gbk(values)};
  for (const PickerOperator& candidate : picker_operators(type)) {
    // A caption that the type does not offer leaves op at its default.
    if (candidate.caption == to_gbk(op)) choice.op = candidate;
  }
  return choice;
}

// The box's text afterwards; "|" marks the caret before.
std::string written(const PickerChoice& choice, std::string_view utf8 = "|") {
  // The text must hold a mark: without one, npos + 1 wraps to 0 and the text would be taken twice.
  const std::size_t mark = utf8.find('|');
  const std::string before = to_gbk(utf8.substr(0, mark));
  std::string text = before + to_gbk(utf8.substr(mark + 1));
  const BoxEdit edit = picker_insertion(choice, text, before.size()).edit;
  return to_utf8(text.replace(edit.start, edit.length, edit.text));
}

TEST(PickerTextTest, WritesConditions) {
  // A comma separates values, {$,$} is a comma within one, and a single comma at the end adds
  // nothing. So 1,2, gives two comparisons, while the second comma in 2024.03.15,, adds the empty
  // date {}.
  const std::tuple<char, const char*, const char*, const char*> cases[] = {
      {'N', ">=", "1,2,", "(F>=1 OR F>=2)"},
      {'N', "", "1", "F=1"},
      {'N', ">", "", "F>"},
      {'N', "", "", "F"},
      {'C', "(不等于)", "甲,乙", R"((F<>"甲" AND F<>"乙"))"},
      {'C', "(不包含)", "a,b,", R"((!"a"$F and !"b"$F))"},
      {'C', "(等于)", "a{$,$}b, ,", R"((F="a,b" OR F=" "))"},
      {'C', "(等于)", "a\"{{b}},", R"(F="a"+chr(34)+"{"+"{b}}")"},
      {'D', "=", "2024.03.15,,", "(F={^2024.03.15} OR F={})"},
      {'M', "(非空)", "", "!empty(F)"},
  };
  for (const auto& [type, op, values, text] : cases) EXPECT_EQ(written(choose(type, op, values)), text);
}

TEST(PickerTextTest, FallsBackOnTheMarkedValue) {
  PickerChoice choice = choose('C', "", "");
  choice.current = "a,b";
  EXPECT_EQ(written(choice), R"(F="a,b")");
  choice.current = "";
  EXPECT_EQ(written(choice), "empty(F)");
}

TEST(PickerTextTest, TakesTheRecordSetAlongWhenTheFieldDoesNotComeFirst) {
  // empty() has to enclose the whole reference, so the set before the caret moves inside it and x
  // AND stays outside.
  EXPECT_EQ(written(choose('C', "(空)", ""), "x AND <<a>>(y>1).| OR z"), "x AND empty(<<a>>(y>1).F) OR z");
  EXPECT_EQ(written(choose('C', "(包含)", "b"), "<<a>>.|"), R"("b"$<<a>>.F)");
  EXPECT_EQ(written(choose('C', "(等于)", "b"), "<<a>>.|"), R"(<<a>>.F="b")");
}

TEST(PickerTextTest, WritesLookUpsAndQuickInputLists) {
  PickerChoice choice = choose('N', "", "1,2,");
  // The old arguments are replaced up to the matching bracket, past the nested (b), and +1 is
  // kept.
  EXPECT_EQ(written(choice, "字符值查表(|a,(b))+1"), R"(字符值查表(e_s(F),"1,2","1,2")+1)");
  choice.quick_input = true;
  EXPECT_EQ(written(choice), R"(F=val(字符串列表("1,2")))");

  choice = choose('C', "", "");
  choice.look_up = true;
  choice.listed = [] { return std::vector<std::string>{"a", "b,c"}; };
  EXPECT_EQ(written(choice), R"(字符值查表(F,"a,b{$,$}c","a,b{$,$}c"[,模糊标志]))");
}

}  // namespace
}  // namespace quarn
