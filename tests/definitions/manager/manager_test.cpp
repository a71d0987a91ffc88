/*
 * Checks how the definitions manager lists definitions against a base record set, decides whether
 * they can be edited there, and keeps grouping edits in drafts. The fixture links a base to a
 * working copy of definitions, so a test changes the text of either one and then looks at the
 * lists, the checks and the messages. Reading the messages also empties them, so an exact
 * comparison covers what was reported since the previous reading. The two draft tests at the end
 * need no engine and work on plain values.
 */
#include "definitions/manager/condition_grouping_draft.h"
#include "definitions/manager/definition_list.h"
#include "definitions/manager/definition_view.h"
#include "definitions/manager/field_checks.h"
#include "definitions/manager/value_grouping_draft.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DefinitionsManager : public EngineTest {
 protected:
  // Both tables have the same structure but different values in F and X, so a result shows which
  // table it was read from. Neither has a field Y, which D(N) needs.
  DefinitionsManager() {
    store("a", "F C(2), X N(2)", {"p|1"});
    store("b", "F C(2), X N(2)", {"q|9"});
  }

  // Joins the item texts in list order, so one comparison covers the order, the names and the mark
  // in front of a name.
  std::string listed(LibraryPage page, std::string_view filter = {}) {
    std::string text;
    for (const DefinitionItem& item : createaa(engine, base, page, filter).items) text += item.text();
    return to_utf8(text);
  }

  // Declared before base, because members are built in this order and base is built on copy. The
  // third text of a condition is its field range, in capitals between commas; the range of D(N)
  // holds the parameter N beside the field Y.
  WorkingCopy copy{engine,
                   {.sets = {{"S", "<<a>>(f='p')"}, {"T", "<<b>>"}},
                    .conditions = {{"C", "x>1", ",X,"}, {"D(N)", "y>N", ",Y,N,"}},
                    .value_groupings = {{"F", "ALL", {{"p", "1"}, {"q", "2"}}}, {"F", "SOME", {{"q", "2"}}}},
                    .computed_fields = {{"BAD", {{"x>'1'", "1"}}}, {"Y(n)", {{"x>n", "1"}}}}}};
  BaseRecordSet base{copy};
};

TEST_F(DefinitionsManager, MarksWhatDoesNotSuitTheBaseOrTheFilter) {
  EXPECT_EQ(listed(LibraryPage::Conditions, "'"), "<<记录集.S>>?\?<<记录集.T>>");
  EXPECT_EQ(take_messages(), "请先输入“条件或字段所基于的记录集”");
  base.set_text("<<none>>");
  EXPECT_EQ(createaa(engine, base, LibraryPage::Conditions, {}).page, LibraryPage::Sets);
  EXPECT_THAT(take_messages(), HasSubstr("记录集不合法"));

  // The sum gives F the values p and q. ALL has an entry for both, while SOME lacks p, hence their
  // different marks. BAD compares the number X with a text, so trying it fails and leaves a
  // message.
  base.set_text("<<a>>+<<b>>");
  EXPECT_EQ(listed(LibraryPage::Conditions), "[条件.C]??[条件.D(N)]");
  // Without values for its parameters a parameterised field cannot be tried: it keeps the mark of its fields.
  EXPECT_EQ(listed(LibraryPage::ExtendedFields), "[字段.F.ALL]**[字段.F.SOME]??[字段..BAD][字段..Y(n)]");
  EXPECT_THAT(take_messages(), AllOf(HasSubstr("[字段..BAD]不可用"), Not(HasSubstr("Y(n)"))));

  // Editing asks only for the fields: BAD may be opened because X exists, although computing it
  // fails. D(N) is refused for Y, and its parameter N is not reported as missing.
  EXPECT_TRUE(check_fields_for_editing(engine, *base.records(), {DefinitionKind::ComputedField, "BAD"}));
  EXPECT_FALSE(check_fields_for_editing(engine, *base.records(), {DefinitionKind::Condition, "D(N)"}));
  EXPECT_THAT(take_messages(), HasSubstr("本记录集缺少以下字段:Y\n不能打开本条件名"));
}

TEST_F(DefinitionsManager, ParameterisedConditionsSuitABaseWithTheirFields) {
  store("staff", "姓名 C(4), 部门 C(4)", {"王五|财务"});
  base.set_text("<<staff>>");
  const DefinitionName made{DefinitionKind::Condition, "Q3(AA,BB)"};
  const DefinitionName stored{DefinitionKind::Condition, "Q4(AA)"};
  // The parameters are AA and BB, but the text writes aA and Bb: their case must not matter, or
  // they would be taken for missing fields.
  copy.set_text(made, "姓名=aA and 部门=Bb"_gbk);
  // As a library saved before parameters were left out of the field range holds it.
  copy.add_missing({.conditions = {{stored.name, "姓名=aa"_gbk, ",姓名,AA,"_gbk}}}, DefinitionKind::Condition);
  // C and D(N) are marked because staff has neither X nor Y. Q4 stays plain although its stored
  // range names AA, so a parameter has to be discounted when the range is compared with the base.
  EXPECT_EQ(listed(LibraryPage::Conditions), "??[条件.C]??[条件.D(N)][条件.Q3(AA,BB)][条件.Q4(AA)]");
  for (const DefinitionName& name : {made, stored}) {
    EXPECT_TRUE(check_fields_for_editing(engine, *base.records(), name)) << to_utf8(name.name);
  }
  EXPECT_EQ(take_messages(), "");
}

TEST_F(DefinitionsManager, AParameterThatOnlyANestedDefinitionReadsIsAField) {
  base.set_text("<<a>>");
  // [条件.D] gives D no value for its N, so Z's N is read from the records.
  const DefinitionName nested{DefinitionKind::Condition, "Z(N)"};
  copy.set_text(nested, "[条件.D] or f=N"_gbk);
  // The nested condition contributes Y and N, then the outer text adds F. The N in f=N is a
  // parameter of Z and would not have brought N into the range by itself.
  EXPECT_EQ(copy.library().conditions.back().field_range, ",Y,N,F,");
  EXPECT_FALSE(check_fields_for_editing(engine, *base.records(), nested));
  EXPECT_THAT(take_messages(), HasSubstr("本记录集缺少以下字段:Y,N\n"));
  // The same rule holds for a computed field: the n of G(n) does not supply the N that D reads.
  EXPECT_FALSE(check_rule_fields(engine, *base.records(), "[字段..G(n)]"_gbk, "[条件.D]"_gbk));
  EXPECT_EQ(take_messages(), "字段Y,N在编缉扩展字段所依据的表中找不到");
}

TEST_F(DefinitionsManager, EvaluatesTheBaseOnlyAfterAChange) {
  base.set_text("a");
  EXPECT_EQ(base.text(), "<<a.dbf>>");
  base.set_text("<<记录集.T>>"_gbk);
  EXPECT_EQ(text_of(*base.records()), "q|9");
  // Replacing the stored table changes neither the text of the base nor the working copy, so the
  // records already evaluated stay in use.
  store("b", "F C(2)", {"r"});
  // A trailing space is no change of the base either: a new evaluation would have given r instead
  // of q|9.
  base.set_text("<<记录集.T>> "_gbk);
  EXPECT_EQ(text_of(*base.records()), "q|9");
  // Changing a definition in the working copy does force a new evaluation, although the text of
  // the base still names T.
  copy.set_text({DefinitionKind::Set, "T"}, "<<a>>");
  EXPECT_EQ(text_of(*base.records()), "p|1");
}

TEST_F(DefinitionsManager, ChecksConditionsAndCustomExpressions) {
  const Table table = stored("a");
  // A bracket inside quotes is not counted, whereas the open one in (x>lo below is refused before
  // any attempt to parse.
  EXPECT_TRUE(check_rule_condition(engine, table, "[字段..G]"_gbk, "f='('"));
  // Table a holds p and b holds q, so the key pair f<=>f matches no record; the type is found all
  // the same.
  EXPECT_EQ(custom_field_type(engine, table, "[字段..H]"_gbk, "<<b>>.x/x", "f<=>f"), "N");
  EXPECT_FALSE(check_rule_condition(engine, table, "[字段..G(lo)]"_gbk, "(x>lo"));
  EXPECT_EQ(take_messages(), "左右括号()不相等");
  // Without a value for its parameter the condition cannot be computed: it is tried for what the value does not decide.
  EXPECT_TRUE(check_rule_condition(engine, table, "[字段..G(Lo)]"_gbk, "f=lo and IN<<b>>(x>lo)"));
  // The name G declares no parameter, so lo is an unknown name here and the condition fails.
  EXPECT_FALSE(check_rule_condition(engine, table, "[字段..G]"_gbk, "f=lo"));
  EXPECT_THAT(take_messages(), HasSubstr("f=lo\n对不起,该条件无法被解析"));
  // No value of Lo could rescue these: age is no field, c is no stored table, and f=lo)+( has
  // equal numbers of brackets in an impossible order, which passes the count and fails in the
  // parsing.
  for (const char* condition : {"age=lo", "f=lo and IN<<c>>", "f=lo)+("}) {
    EXPECT_FALSE(check_rule_condition(engine, table, "[字段..G(Lo)]"_gbk, condition)) << condition;
    EXPECT_THAT(take_messages(), HasSubstr("对不起,该条件无法被解析"));
  }
  EXPECT_TRUE(check_rule_fields(engine, table, "[字段..G(Lo,hi)]"_gbk, "x>lo and x<HI"));
  EXPECT_FALSE(check_rule_fields(engine, table, "[字段..G]"_gbk, "x>lo"));
  EXPECT_EQ(take_messages(), "字段LO在编缉扩展字段所依据的表中找不到");
  // An empty letter together with a message means refusal. In x+f+k a number meets a text before k
  // is reached, so no value of k helps.
  for (const char* expression : {"x+f", "", "age*k", "x+f+k"}) {
    EXPECT_EQ(custom_field_type(engine, table, "[字段..H(K)]"_gbk, expression, ""), "") << expression;
    EXPECT_THAT(take_messages(), HasSubstr("注意，不能形成此扩展字段"));
  }
  // A parameter has no value before a reference gives it: the type is the one that some value gives.
  const std::pair<const char*, const char*> typed[] = {
      {"x*k", "N"}, {"f+k", "C"}, {"iif(k,f,'')", "C"}, {"k-1", "N"}, {"<<b>>.x+k", "N"}};
  // The kind of value that fits differs by expression: x*k needs a number, f+k a text and
  // iif(k,f,'') a logical value. A trial with one kind alone would refuse some of them.
  for (const auto& [expression, letter] : typed) {
    EXPECT_EQ(custom_field_type(engine, table, "[字段..H(k)]"_gbk, expression, "f<=>f"), letter) << expression;
  }
  EXPECT_EQ(custom_field_type(engine, table, "[字段..H(k)]"_gbk, "<<b>>.x", "f<=>k+f"), "N");
  EXPECT_EQ(take_messages(), "");
  // Where the value names the table, no value tried fits: the type is left to the field's first use.
  for (const char* expression : {"<<bm>>.x+len('m')", "<<*<<bm>>,y=x+1>>.y", "<<*<<b>>,y=<<bm>>.x>>.y"}) {
    // Here the empty letter comes without a message, which tells an undecided type from a refused
    // expression. Callers cannot tell the two apart by the letter alone.
    EXPECT_EQ(custom_field_type(engine, table, "[字段..MONTH(m)]"_gbk, expression, "f<=>f"), "") << expression;
    EXPECT_EQ(take_messages(), "") << expression;
  }
  // An undecided table name does not excuse the rest: age is no field whatever m is, so this is
  // refused.
  EXPECT_EQ(custom_field_type(engine, table, "[字段..MONTH(m)]"_gbk, "<<bm>>.x+len('m')+age", "f<=>f"), "");
  EXPECT_THAT(take_messages(), HasSubstr("注意，不能形成此扩展字段"));
  // A template that a parameter fills is computed only with a value.
  EXPECT_TRUE(check_rule_condition(engine, table, "[字段..G(n)]"_gbk, "f=\"{{n}}\" and IN<<b>>(f=\"{{N}}\")"));
  EXPECT_EQ(take_messages(), "");
  DefinitionsLibrary library;
  library.computed_fields = {{"MONTH(m)", {}, {{"<<bm>>.x", "", ""}}}, {"H(k)", {}, {{"age*k", "", ""}}}};
  const auto view = [&](const char* name) {
    return view_of_definition(library, {DefinitionKind::ComputedField, name}, {}).text;
  };
  EXPECT_THAT(view("MONTH(m)"), AllOf(HasSubstr("<<bm>>.x"), Not(HasSubstr("值类型"_gbk))));
  // One whose trial failed is marked so.
  EXPECT_THAT(view("H(k)"), HasSubstr("该表达式的值类型为：(非法无效值)()"_gbk));
}

TEST(GroupingDrafts, ValuesOutsideTheBaseSurviveUnseen) {
  using Entry = ValueGrouping::Entry;
  // The base has three distinct values, p, q and r. The entry away is not among them, so it gets
  // no row but must still be there when the grouping is read back.
  ValueGroupingDraft draft({"F", "G", {{"away", "x"}, {"p", "x"}}}, make_table("F C(4)", {"p", "q", "q", "r"}));
  EXPECT_EQ(draft.row_count(), 3);
  EXPECT_EQ(draft.row_of("p"), 2);
  EXPECT_FALSE(draft.changed());
  // Replacing a flag reaches the entry without a row too: away ends with y. The entry p also
  // becomes y, then takes one from the table below.
  draft.replace_flag("x", "y");
  // The value " q" finds q despite its leading space. No flag is supplied for r, which stays in
  // the result with an empty one.
  draft.take_flags(make_table("F C(6), FLAG C(20)", {"p|one", " q|2"}), 1);
  EXPECT_THAT(draft.grouping().entries,
              ElementsAre(Entry{"away", "y"}, Entry{"p", "one"}, Entry{"q", "2"}, Entry{"r", ""}));
}

TEST(GroupingDrafts, CutRowsMoveAndAreNeverLost) {
  ConditionGroupingDraft draft({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  const auto order = [&] {
    std::string conditions;
    for (const ComputedField::Rule& rule : draft.rules()) conditions += rule.condition;
    return conditions;
  };
  // Pasting a cut row onto its own place must leave it there; removing the source after the copy
  // would lose b.
  draft.set_mark({{1, ConditionGroupingDraft::Transfer::Move}});
  draft.paste(1);
  EXPECT_EQ(order(), "abc");
  draft.set_mark({{2, ConditionGroupingDraft::Transfer::Move}});
  // The blank row pushes c from row 2 to row 3, and the mark has to follow it. Pasting at 0 then
  // overwrites the blank and removes row 3, giving c, a, b.
  draft.insert_blank(0);
  draft.paste(0);
  EXPECT_EQ(order(), "cab");
  draft.set_mark({{0, ConditionGroupingDraft::Transfer::Move}});
  // The paste overwrites b in row 2, and removing the source in row 0 moves the pasted row up to
  // 1. The result is that final row, not the one passed in.
  EXPECT_EQ(draft.paste(2), 1);
  EXPECT_EQ(order(), "ac");
}

}  // namespace
}  // namespace quarn
