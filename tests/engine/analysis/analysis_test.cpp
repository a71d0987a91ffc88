/*
 * Checks how the fields that an expression reads from its own table are found, and what is built
 * on that: which definitions are usable with given fields, and which fields trigger a formula. The
 * fixture's small library refers to itself in places, so that expansion has to cope with cycles.
 * Tests that add definitions change only their own copy, as each test gets a fresh fixture. Two
 * further tests cover the rewriting of record numbers and columns of pinyin initials.
 */
#include <gmock/gmock.h>

#include "engine/analysis/formula_plan.h"
#include "engine/analysis/record_number.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/code_column.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "support/core/recording_host.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analysis : public testing::Test {
 protected:
  std::string fields_of(std::string_view expression) {
    return to_utf8(join(distinguishfield(library, host, to_gbk(expression)), ","));
  }

  RecordingHost host;
  // C stores the range AGE and T an empty one between commas, while U refers to itself and has no
  // range at all. Y(n) refers to itself and to C; X reads another set through the key pair
  // bh<=>id.
  DefinitionsLibrary library{
      .sets = {{"S", "<<s>>"}},
      .conditions = {{"C", "age>1", ",AGE,"}, {"T", ".t.", ","}, {"U", "[条件.U]"_gbk, ""}},
      .value_groupings = {{"SEX", "G"}, {"AGE", "H"}},
      .computed_fields = {{"Y(n)", {{"age<n", "young"}, {"[字段..Y(1)] or [条件.C]"_gbk, "old"}}},
                          {"X", {}, {{"<<t>>.amount*rate", "bh<=>id", "N"}}}}};
};

TEST_F(Analysis, FindsTheFieldsOfTheTableItself) {
  // Names inside the parentheses of another record set, or after its dot, belong to that set, so
  // only A and Z remain of the fourth case. The set of the current record counts as the table
  // itself. A value in parentheses or a name before a grouping replaces its field, giving OTHER
  // and MATE. Y(limit) turns age<n into age<limit, and X contributes rate and bh, its own half of
  // the key pair.
  const std::pair<const char*, const char*> cases[] = {
      {"left(姓名,2)='x y' and 年龄>30.5", "姓名,年龄"},
      {"not a+income^b%c.and.(not d).or..t.", "A,INCOME,B,C,D"},
      {"sjkfrom.姓名=[text] or 日期>{^2020.01.01} or upper (誠)", "SJKFROM.姓名,日期,誠"},
      {"!IN<<记录集.S>>(x>1) and a<<<s>>(c).f(y).and.<<a>>.<<b>>.f.or.z", "A,Z"},
      {"<<记录集.__当前编缉数据表之当前记录>>.工资>____记录号", "工资,____记录号"},
      {"[字段.SEX.G]+[字段.SEX(other).G]+<<s>>.[字段.AGE.H]+<<s>>.[字段..X]", "SEX,OTHER"},
      {"[字段..Y(limit)]+[字段..none]", "AGE,LIMIT"},
      {"mate.[字段.SEX.G]", "MATE"},
      {"[字段..X]", "BH,RATE"}};
  for (const auto& [expression, expected] : cases) EXPECT_EQ(fields_of(expression), expected) << expression;
  EXPECT_THAT(host.messages, IsEmpty());

  // Unlike the reference to itself inside Y, a condition that contains itself is reported.
  EXPECT_EQ(fields_of("[条件.U]"), "");
  EXPECT_EQ(host.messages.size(), 1);
  EXPECT_THAT(checknotexistfield(library, host, "a+b+____记录号"_gbk, make_table("A N(1)")), ElementsAre("B"));
}

TEST_F(Analysis, ListsUsableDefinitions) {
  // T needs no field, so it is usable even when none are given.
  EXPECT_THAT(extracttj(library, {}), ElementsAre("[条件.T]"_gbk));
  EXPECT_THAT(extracttj(library, {"AGE"}), ElementsAre("[条件.C]"_gbk, "[条件.T]"_gbk));
  EXPECT_THAT(extractfz(library, host, {"SEX", "AGE", "BH", "RATE"}),
              ElementsAre("[字段.AGE.H]"_gbk, "[字段.SEX.G]"_gbk, "[字段..Y(n)]"_gbk, "[字段..X]"_gbk));
  // The search looks into the definitions: rate occurs in X only, which is found but not usable
  // without fields.
  const std::vector<ListedDefinition> searched = list_computed_fields(library, host, {}, "rate");
  EXPECT_TRUE(!searched[0].found && searched[1].found && !searched[1].usable);
}

TEST_F(Analysis, ADefinitionsOwnParametersAreNoneOfItsFields) {
  // They match in any case, but only as whole names.
  EXPECT_THAT(definition_fields(library, host, "Q3(Aa,bB)", "姓名=aA and 部门=Bb or XAA>AAX or ____记录号>1"_gbk),
              ElementsAre("姓名"_gbk, "部门"_gbk, "XAA", "AAX"));
  EXPECT_THAT(definition_fields(library, host, "Q3", "姓名=aA"_gbk), ElementsAre("姓名"_gbk, "AA"));

  // A range stored with the parameters in it is read without them.
  library.conditions.push_back({"Q3(AA,BB)", "姓名=aA and 部门=Bb"_gbk, ",姓名,AA,部门,BB,"_gbk});
  library.conditions.push_back({"D(n)", "y>n", ",Y,N,"});
  // AA and BB are dropped from the stored range because they are parameters in the name, so 姓名 and
  // 部门 suffice.
  EXPECT_THAT(extracttj(library, {"部门"_gbk, "姓名"_gbk}), ElementsAre("[条件.T]"_gbk, "[条件.Q3(AA,BB)]"_gbk));
  EXPECT_THAT(extracttj(library, {"Y"}), ElementsAre("[条件.T]"_gbk, "[条件.D(n)]"_gbk));
  EXPECT_THAT(extractfz(library, host, {"AGE"}), ElementsAre("[字段.AGE.H]"_gbk, "[字段..Y(n)]"_gbk));
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(Analysis, AParameterLeftInANestedDefinitionIsAField) {
  // A reference without values leaves the nested definition's parameters in its text; one with values fills them.
  library.conditions.push_back({"Q(x)", "f>x", ",F,X,"});
  // The x left over from Q counts as a field even though Z has a parameter x too. In Q(x) the
  // value filled in is Z's own x, which is dropped, and so is the one in g=x.
  const std::pair<const char*, const char*> cases[] = {
      {"[条件.Q]", "F,X"},
      {"[条件.Q(x)] and g=x", "F,G"},
      {"[字段..Y]>n", "AGE,N"},
      {"[字段..Y(n)]", "AGE"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(to_utf8(join(definition_fields(library, host, "Z(n,x)", to_gbk(text)), ",")), expected) << text;
  }

  // Stored so, the range of a condition that refers to others is read as it stands.
  library.conditions.push_back({"Z(x)", "[条件.Q]"_gbk, ",F,X,"});
  // Z(x) is missing here because its text refers to Q, so the X in its range is kept as a needed
  // field.
  EXPECT_THAT(extracttj(library, {"F", "G"}), ElementsAre("[条件.T]"_gbk, "[条件.Q(x)]"_gbk));
  EXPECT_THAT(extracttj(library, {"F", "X"}), ElementsAre("[条件.T]"_gbk, "[条件.Q(x)]"_gbk, "[条件.Z(x)]"_gbk));
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(Analysis, TriggersAreTheFieldsThatNoFormulaComputes) {
  const FormulaGroup groups[] = {
      {.trigger = FormulaTrigger::Manual, .items = "A=Z"},
      {.trigger = FormulaTrigger::CurrentRecord, .items = "C=B+iif(E,1,2),B=A*2,P=Q,Q=P"},
      {.trigger = FormulaTrigger::AddRecord, .items = "E=<<t>>.F", .key_pair = "K<=>J", .trigger_fields = "M,N"}};
  const FormulaPlan plan = efxtoff(library, host, groups);
  // The manual group adds nothing to the plan: four formulas come from the second group and one
  // from the third.
  ASSERT_EQ(plan.size(), 5);
  EXPECT_THAT(plan[0].reads, ElementsAre("B", "E"));
  // B is traced back to the A it is computed from, while E, computed only in another group,
  // remains as it is.
  EXPECT_THAT(plan[0].triggers(), ElementsAre("A", "E"));
  // P and Q compute each other, so the trace stops on coming back to P.
  EXPECT_THAT(plan[2].triggers(), ElementsAre("P"));
  EXPECT_EQ(plan[4].group, 2);
  EXPECT_THAT(plan[4].reads, ElementsAre("K"));
  // Trigger fields given with the group take the place of K, the field it reads.
  EXPECT_THAT(plan[4].triggers(), ElementsAre("M", "N"));
}

TEST(RecordNumber, IsRewrittenUnlessItBelongsToAnotherSet) {
  const std::string current = "<<记录集.__当前编缉数据表之当前记录>>."_gbk;
  const std::string others = "+<<s>>(____记录号>1).____记录号+"_gbk;
  const std::string text = "____记录号"_gbk + others + current + "____记录号"_gbk;
  // Only the first and last occurrences belong to the table. After the prefix of the current
  // record the number is put in parentheses, and recno() becomes a field name there.
  EXPECT_EQ(reploutsidejlh(text, "7"), "7" + others + current + "(7)");
  EXPECT_EQ(reploutsidejlh(text, "recno()"), "recno()" + others + current + "_____r_e_c");
}

TEST(CodeColumn, HoldsPinyinInitials) {
  Table table = make_table("NAME C(10), CODE C(3)", {"张三", "A 李四", "。王"});
  hzdmreplace1(table, 0, 1, CharacterCode::PinyinInitial);
  // The second code would be "a ls" but is cut to three places; the full stop in the third name
  // gives a blank.
  EXPECT_THAT(cells_of(table, "CODE"), ElementsAre("zs", "a l", " w"));
}

}  // namespace
}  // namespace quarn
