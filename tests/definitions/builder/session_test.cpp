/*
 * Exercises the expression builder from opening it to confirming its text, on an engine with one
 * stored table and a few named definitions. A session takes the engine, a request and the
 * definitions made within a script; it lists what can be used with its current context, and that
 * context moves to another record set on demand. Confirming checks the text and gives a result, or
 * nothing when the builder would stay open. Questions and messages go through the test host, so
 * answers are queued before a call and messages are taken after it, or they would leak into the
 * next check.
 */
#include "definitions/builder/session.h"

#include <gmock/gmock.h>

#include "core/settings/settings.h"
#include "definitions/builder/confirmation.h"
#include "definitions/builder/help_rows.h"
#include "definitions/builder/picked_tables.h"
#include "definitions/builder/picker_text.h"
#include "definitions/builder/text_tools.h"
#include "definitions/builder/value_list.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using enum BuilderMode;
using testing::ElementsAre;
using testing::HasSubstr;

class BuilderSessionTest : public EngineTest {
 protected:
  BuilderSessionTest() {
    // The star marks a deleted row, so <<a>> has two records, 01 and 03, wherever the tests count
    // it.
    store("a", "BH C(2), X N(3)", {"01|5", "*02|7", "03|9"});
    DefinitionsLibrary& library = engine.definitions();
    library.value_groupings.push_back({"部门"_gbk, "类"_gbk, {{"财务"_gbk, "内"_gbk}, {"人事"_gbk, "内"_gbk}}});
    library.computed_fields.push_back({.name = "档"_gbk, .rules = {{"工资>1000"_gbk, "高"_gbk}}});
    // The last member names the fields that the condition reads. 富 is therefore offered for staff,
    // which has 工资, and not for <<a>>, which lacks it.
    library.conditions.push_back({"富"_gbk, "工资>1000"_gbk, ",工资,"_gbk});
  }

  BuilderRequest request_for(BuilderMode mode, std::string definition = {}) const {
    // The two record set modes are opened without a source table; the other modes work on staff.
    const bool has_source = mode != RecordSet && mode != RecordSetOrField;
    return {
        .mode = mode, .source = has_source ? std::optional(staff) : std::nullopt, .definition = std::move(definition)};
  }

  // The returned text and count, or "open" when the builder would stay open. definition is the stored name of the
  // definition whose text it is.
  std::string confirm(BuilderMode mode, std::string_view text, std::string definition = {}) {
    // Kept in the fixture so that a test can look at the table and outcome behind the returned
    // text. The next call replaces it.
    result = confirm_expression(BuilderSession(engine, request_for(mode, std::move(definition))), to_gbk(text));
    if (!result) return "open";
    return to_utf8(result->text) +
           (result->outcome == BuilderOutcome::Counted ? "#" + std::to_string(result->count) : "");
  }

  static std::string shown(std::span<const std::string> rows) { return to_utf8(join(rows, " ")); }

  // BH 02 occurs twice, one department is blank and the pay is not in order; the tests for
  // duplicates, empty values and sorting depend on these rows.
  const Table staff =
      make_table("BH C(2), 部门 C(4), 工资 N(5)", {"01|人事|1200", "02|财务|900", "02|人事|1500", "04||80"});
  std::optional<BuilderResult> result;
};

TEST_F(BuilderSessionTest, ListsWhatCanBeUsedWithTheContext) {
  BuilderRequest request = request_for(Condition);
  // 档 reads 工资 and would fit staff, so its absence from the list below comes from this exclusion.
  request.excludefzm = "[字段..档]"_gbk;
  // [*条件.乙] reads 工资 and [*字段.甲] reads x, so the first fits staff and the second fits <<a>>. Each
  // must show up in just one of the two lists below.
  const ScriptDefinitions macrodim = {
      {"[*条件.乙]"_gbk, "工资>1"_gbk}, {"[*字段.甲]"_gbk, "x+1"}, {"<<*记录集.丙>>"_gbk, "<<a>>"}};
  BuilderSession session(engine, request, macrodim);
  EXPECT_EQ(shown(session.context_rows()), "BH 部门 工资 [字段.部门.类] ____记录号 [*条件.乙] [条件.富] [条件.无记录]");
  EXPECT_EQ(to_utf8(session.context_set()->caption()), "源记录集:总计4个记录中有1个重复元素记录");
  // The names passed in are left out whatever their case: without bh and 工资, field 1, 部门, remains.
  EXPECT_THAT(session.displayotherfields("bh\r工资"_gbk, BuilderSession::FieldFilter::All), ElementsAre(1));
  EXPECT_EQ(builder_help_rows(engine, macrodim, EditorSets::LeftOut)[1].entry, "<<*记录集.丙>>"_gbk);

  // 丙 stands for <<a>>, and the switch makes that table the context. The checks after it read the
  // new context, so they make sense only if the switch worked.
  ASSERT_TRUE(session.sjljtoshowtjfz({"<<*记录集.丙>>"_gbk}));
  EXPECT_EQ(shown(session.context_rows()), "[*字段.甲] BH X ____记录号 [条件.无记录]");
  EXPECT_THAT(to_utf8(session.context_set()->caption()), HasSubstr("总计2个记录中无重复"));
}

TEST_F(BuilderSessionTest, OffersParameterisedDefinitionsOverTheFieldsTheyRead) {
  DefinitionsLibrary& library = engine.definitions();
  // The stored range mixes the parameters AA and BB with the fields. They must be set aside, in
  // either letter case, or the condition would not be offered for staff, which has no such fields.
  library.conditions.push_back({"Q3(AA,BB)", "工资>aA and 部门=Bb"_gbk, ",工资,AA,部门,BB,"_gbk});
  library.computed_fields.push_back({.name = "级(n)"_gbk, .rules = {{"工资>N"_gbk, "高"_gbk}}});
  // 己 reads the X of 庚, which is no parameter there.
  const ScriptDefinitions macrodim = {{"[*条件.丁(aA)]"_gbk, "部门=aA"_gbk},
                                      {"[*字段.戊(x)]"_gbk, "工资+X"_gbk},
                                      {"[*条件.庚]"_gbk, "工资>x"_gbk},
                                      {"[*条件.己(x)]"_gbk, "[*条件.庚]"_gbk}};
  BuilderSession session(engine, request_for(Condition), macrodim);
  // 庚 is missing because staff has no X, and 己 goes with it. 戊 and 丁 stay, since the one name that
  // staff lacks in them is their own parameter.
  EXPECT_EQ(shown(session.context_rows()),
            "[*字段.戊(x)] BH 部门 工资 [字段.部门.类] [字段..档] [字段..级(n)] ____记录号 [*条件.丁(aA)] [条件.富] "
            "[条件.Q3(AA,BB)] [条件.无记录]");
}

// The stored name D(K,LO) makes K and LO parameters in either letter case, and they have no values
// while the text is tried. The rest must still resolve: fields of known tables, other definitions
// and the brackets. A table whose name contains a parameter, such as <<lo>>, <<slo>> or <<loa>>,
// is not known yet, so its fields cannot be checked and are accepted.
TEST_F(BuilderSessionTest, ADefinitionsTextIsTriedWithoutValuesForItsParameters) {
  const std::pair<BuilderMode, const char*> passing[] = {{RecordSet, "<<a>>(x>k)"},
                                                         {RecordSet, "<<lo>>(x>1)+<<a>>"},
                                                         {Condition, "工资>K and 部门=lo and IN<<a>>(x>k)"},
                                                         {Condition, "IN<<Lo>>"},
                                                         {FieldList, "y=工资*k,y+Lo"},
                                                         {FieldList, "<<lo>>.x+<<a>>.x"},
                                                         {RecordSet, "<<记录集.高(k)>>+<<记录集.高(lo)>>(bh='01')"},
                                                         {RecordSet, "<<lo>>(y>k)"},
                                                         {RecordSet, "<<a>>(____记录号>k and x>1)"},
                                                         {Condition, "部门=\"{{lo}}\""},
                                                         {Condition, "部门=\"{{K}}{{部门}}\" and \"{{len(lo)}}\">'1'"},
                                                         {RecordSet, "<<a>>(bh=\"{{k}}\")"},
                                                         {RecordSet, "<<a>>(x><<lo>>.x and bh=<<loa>>.bh)"},
                                                         {Condition, "部门=\"{{left(lo,1)+dtoc(k)}}\""},
                                                         {FieldList, "\"{{k+1}}\"+<<loa>>.x+len('k')"},
                                                         // The lists of operators, on such a table or with a value.
                                                         {RecordSet, "<<*<<slo>>,y=v+1>>"},
                                                         {RecordSet, "<<!<<slo>>,v>>"},
                                                         {RecordSet, "<<$<<slo>>,bh,v>>"},
                                                         {RecordSet, "<<%<<slo>>,v[/D]>>"},
                                                         {Condition, "IN<<*<<slo>>,y=v>>"},
                                                         {FieldList, "<<*<<slo>>,y=v>>.y"},
                                                         {RecordSet, "<<*<<*<<lo>>,y=v>>,z=y+1>>(z>1)"},
                                                         {RecordSet, "<<*<<a>>,y=x+k,z=y+1>>(z>1)"},
                                                         {RecordSet, "<<!<<a>>,x+k>>"},
                                                         {RecordSet, "<<$<<a>>,bh+k,x>>"},
                                                         {RecordSet, "<<%<<a>>,x+k>>"},
                                                         {FieldList, "<<*<<a>>,y=x*k>>.y"},
                                                         {RecordSet, "<<*<<a>>,y=<<slo>>.v>>"}};
  // <<a>> has the field x, so a call of 高 passes even with a parameter as its argument. 低, added
  // further down, reads 年龄 and must fail in the same kind of call.
  engine.definitions().sets.push_back({"高(n)"_gbk, "<<a>>(x>n)"_gbk});
  for (const auto& [mode, text] : passing) {
    // The text comes back without a # and number, so the outcome is not Counted: there is no count
    // without values for the parameters.
    EXPECT_EQ(confirm(mode, text, "D(K,LO)"), text);
    EXPECT_EQ(take_messages(), "") << text;
  }
  // A parameter nearby must not hide a real mistake: 年龄 fails after <<a>>, whose fields are known,
  // while y after <<lo>> passed above. For 工资>k)+( the expected explanation is empty and matches
  // any message, so that case checks just the refusal; its brackets are equal in number but in the
  // wrong order.
  const std::tuple<BuilderMode, const char*, const char*> failing[] = {
      {Condition, "年龄>k", "字段“年龄” 不存在"},
      {Condition, "Age>k and 工资>1", "字段“Age” 不存在"},
      {Condition, "工资>k and IN<<nothing>>", "nothing"},
      {Condition, "工资>k)+(", ""},
      {Condition, "IN<<a>>(年龄>k)", "字段“年龄” 不存在"},
      {RecordSet, "<<a>>(x>k and 年龄>1)", "字段“年龄” 不存在"},
      {RecordSet, "<<a>>(年龄>1)(x>k)", "字段“年龄” 不存在"},
      {RecordSet, "<<<<a>>(x>k)>>(年龄>1)", "字段“年龄” 不存在"},
      {RecordSet, "<<记录集.无(k)>>", "未找到记录集:<<记录集.无(k)>>"},
      {RecordSet, "<<记录集.低(k)>>", "字段“年龄” 不存在"},
      {FieldList, "<<a>>(年龄>k).x", "字段“年龄” 不存在"},
      {FieldList, "y=k,y+Age", "字段“Age” 不存在"},
      {RecordSet, "<<a>>(x>k or aGe>1)", "字段“aGe” 不存在"},
      {RecordSet, "<<a>>(年龄><<lo>>.x)", "字段“年龄” 不存在"},
      {Condition, "部门=\"{{年龄+k}}\"", "字段“年龄” 不存在"},
      {Condition, "工资>k and 部门=\"{{年龄}}\"", "字段“年龄” 不存在"},
      {RecordSet, "<<*<<a>>,y=年龄+k>>", "字段“年龄” 不存在"},
      {RecordSet, "<<%<<a>>,年龄+k>>", "字段“年龄” 不存在"},
      {RecordSet, "<<*<<a>>,y=x+k>>(年龄>y)", "字段“年龄” 不存在"},
      {RecordSet, "<<*<<slo>>,y=<<a>>.年龄>>", "字段“<<a>>.年龄” 不存在"},
      // Messages name the tables that the parameters decide as they are written.
      {RecordSet, "<<*<<a>>,y=<<lo>>.v+>>", "表达式[(<<lo>>.v+)]无法计算"},
      {RecordSet, "<<*<<slo>>+<<lo>>,y=v>>(y>)", "正在计算数据表:<<<<*<<slo>>+<<lo>>,y=v>>>>"}};
  engine.definitions().sets.push_back({"低(n)"_gbk, "<<a>>(年龄<n)"_gbk});
  for (const auto& [mode, text, told] : failing) {
    host.answers = {Answer::No};
    EXPECT_EQ(confirm(mode, text, "D(K,LO)"), "open") << text;
    EXPECT_THAT(take_messages(), HasSubstr(told)) << text;
  }
  // This counts over the whole test, so a question raised by one of the passing texts would show
  // up here too.
  EXPECT_EQ(host.questions.size(), std::size(failing));
  // What reads no parameter is tried as it is.
  EXPECT_EQ(confirm(Condition, "工资>1000", "D(K,LO)"), "工资>1000#2");
}


TEST_F(BuilderSessionTest, EvaluatesEachContextOnceAndSurvivesABadOne) {
  BuilderSession session(engine, request_for(RecordSet));
  // This first use evaluates <<a>> while its file still exists.
  EXPECT_TRUE(session.assist("<<a>>(", 6).context);
  // With the file gone, the later advice on <<a>> can succeed only from the result kept by the
  // first call.
  ASSERT_TRUE(delete_file(context.files, program_folder / "a.dbf"));
  EXPECT_EQ(session.assist("<<b>>(", 6).note, "无法解析前边的记录集,请重新进行"_gbk);
  // The failed <<b>> leaves the previous context in place: these are the two records of <<a>>.
  EXPECT_EQ(session.context_table().row_count(), 2);
  EXPECT_TRUE(session.assist("<<a>>(x>", 8).context);
  // A set that cannot be evaluated during typing is told in the note of the advice, not in a
  // message that would interrupt the user.
  EXPECT_EQ(take_messages(), "");
}

TEST_F(BuilderSessionTest, GoodTextIsReturnedInItsNormalForm) {
  EXPECT_EQ(confirm(RecordSet, " <<a>> (bh='03')\r\n"), "<<a>>(bh='03')#1");
  // The bracket and the comma stand inside quotes, so they must upset neither the check of
  // brackets nor the tidying of blanks.
  EXPECT_EQ(confirm(Condition, "工资>1000 AND !'[,('$部门"), "工资>1000 AND !'[,('$部门#2");
  EXPECT_EQ(text_of(*result->table), "01|人事|1200; 02|人事|1500");
  // Line breaks turn into commas and empty lines vanish. The formulas run in order: 工资 is 1 by the
  // time y is computed, so y is 2 in every row.
  EXPECT_EQ(confirm(Formulas, "工资=1\r\n\r\ny=工资+1\r\n"), "工资=1,y=工资+1");
  EXPECT_THAT(cells_of(*result->table, "y"), testing::Each("2"));
  EXPECT_EQ(confirm(FieldList, "*y=工资*2\r\ny+1[/D]\r\n部门,"), "*y=工资*2,y+1[/D],部门");
  // The field behind the record set is not checked here: <<a>> has no field called nothing, yet
  // the text is accepted. A missing record set is refused in the same mode, as the next test
  // shows.
  EXPECT_EQ(confirm(RecordSetOrField, "<<a>>(x>1).nothing\r\n甲"), "<<a>>(x>1).nothing,甲");

  // A plain list of values is stored as a record set of its own, and the text returned is a
  // reference to it. Its name varies, hence the pattern, and the next line reads the two values
  // back through it.
  EXPECT_THAT(confirm(RecordSet, "甲,乙"), testing::MatchesRegex("<<~.*>>#2"));
  EXPECT_THAT(record_set(to_utf8(result->text)), HasSubstr("甲; 乙"));
  EXPECT_EQ(confirm(Condition, " \r\n"), "");
  // Blank text closes the builder with an empty result, which differs from no result at all.
  EXPECT_EQ(result->outcome, BuilderOutcome::NothingEntered);
  EXPECT_EQ(take_messages(), "");
}

TEST_F(BuilderSessionTest, BadTextIsExplainedAndMayBeInsistedOn) {
  const std::tuple<BuilderMode, const char*, const char*> cases[] = {
      {RecordSet, "<<missing>>", "missing"},
      {RecordSetOrField, "<<missing>>.x", "missing"},
      {Condition, "(工资>1", "左括号的数目"},
      {Formulas, "工资=nothing", "不存在"},
      {FieldList, "bh,y+1", "表达式:______A=y+1 无法计算"}};
  for (const auto& [mode, text, explanation] : cases) {
    // The text is confirmed twice. No leaves the builder open, and Yes takes the text as it
    // stands, without a table since it could not be evaluated.
    host.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(confirm(mode, text), "open");
    EXPECT_THAT(take_messages(), HasSubstr(explanation));
    EXPECT_EQ(confirm(mode, text), text);
    EXPECT_FALSE(result->table);
    // Drops the explanation given the second time, which would otherwise be found by the next
    // case.
    take_messages();
  }
  // The optional argument still has its square brackets from the template, and the message names
  // that leftover part.
  EXPECT_EQ(confirm(Condition, "at(a,b[,第N个])"), "open");
  EXPECT_THAT(take_messages(), HasSubstr("可选项“[,第N个]”"));
}

TEST_F(BuilderSessionTest, ValuesAreDistinctSortedAndFilteredByPinyin) {
  BuilderSession session(engine, request_for(Condition));
  const auto list_of = [&](std::string_view field) { return ValueList(engine, *session.context_set(), to_gbk(field)); };
  const auto values = [](const ValueList& list) {
    std::string texts;
    for (std::size_t index = 0; index < list.size(); ++index) texts += to_utf8(list.value(index)) + ";";
    return texts;
  };
  // Numbers are sorted by value: as text, 1200 would come before 80.
  EXPECT_EQ(values(list_of("工资")), "80;900;1200;1500;");
  EXPECT_EQ(values(list_of("____记录号")), "1;2;3;4;");
  // Behind a label of a grouping stand the field values that it gathers; behind a result of a
  // computed field stands the condition that yields it.
  EXPECT_EQ(to_utf8(list_of("[字段.部门.类]").behind_flag("内"_gbk)), "财务,人事");
  EXPECT_EQ(to_utf8(list_of("[字段..档]").behind_flag("高"_gbk)), "工资>1000");

  ValueList departments = list_of("部门");
  EXPECT_EQ(to_utf8(departments.description()), "部门(字段值类型:C字符型 长度:4)");
  // The letters add up: r and s together are the pinyin initials of 人事. Showing everything again
  // drops them, and the blank department returns at the front.
  departments.narrow('r');
  departments.narrow('s');
  EXPECT_EQ(values(departments), "人事;");
  departments.show_all();
  EXPECT_EQ(values(departments), ";财务;人事;");
}

TEST_F(BuilderSessionTest, APickedValueMeansItselfWhateverItHolds) {
  // These values look like syntax: quotes, brackets, a macro, a list, an optional argument,
  // references and a field name, and the last one begins with a blank. Picked from a list, each
  // must be compared as plain text.
  const std::vector<std::string> values = {"a\"b",      "\"'[", "{{1+1}}", "a,b", "x[,y]",      "<<a>> (",
                                           "[条件.富]", "(",    "誠",      "a&b", "____记录号", " 1"};
  const BuilderSession session(engine, {.mode = Condition, .source = make_table("F C(12)", values)});
  const auto chosen = [&](const std::string& condition) {
    const auto confirmed = confirm_expression(session, condition);
    // The whole resulting table is turned into text, so a condition that also let another row
    // through would not equal the single value.
    return confirmed && confirmed->table ? text_of(*confirmed->table) : "failed";
  };
  for (const std::string& value : values) {
    PickerChoice choice{.field = "F", .values = picked_value_text(to_gbk(value), 'C')};
    EXPECT_EQ(chosen(picker_insertion(choice, "", 0).edit.text), value);
    if (value.find(',') != std::string::npos) continue;  // the exact look-up finds no value with a comma
    const std::string call = "字符值查表("_gbk;
    // With the caret just behind the opening of a look-up call, the picker writes its arguments.
    // The look-up is meant to be empty for rows with other values, so !empty() keeps the picked
    // one.
    EXPECT_EQ(chosen("!empty(" + call + picker_insertion(choice, call, call.size()).edit.text + "))"), value);
  }
  EXPECT_EQ(take_messages(), "");
}

TEST_F(BuilderSessionTest, APickedQuickInputListCanBeConfirmed) {
  const BuilderSession session(engine, {.mode = Formulas, .source = staff, .quick_input = true});
  for (const auto& [values, first] : {std::pair("a,b,", "a"), {"a\"b,c,", "a\"b"}}) {
    const PickerChoice choice{.field = "部门"_gbk, .values = values, .quick_input = true};
    const auto confirmed = confirm_expression(session, "*" + picker_insertion(choice, "", 0).edit.text);
    ASSERT_TRUE(confirmed && confirmed->table) << take_messages();
    // The field takes the first value of the list. The second pair shows that a quote within a
    // value survives being packed into the list and read again.
    EXPECT_EQ(cells_of(*confirmed->table, "部门").front(), first);
  }
}

TEST_F(BuilderSessionTest, PickedFilesAreNamedSoThatTheyMeanThemselves) {
  // Relative names are taken from this folder.
  settings.jbxx_dir = data_folder;
  const BuilderRequest request{.mode = FieldList, .relative_paths = true};
  const auto text_for = [&](std::vector<Path> files) { return to_utf8(picked_tables_text(context, request, files)); };
  // The dot at the end marks a file that has no extension.
  EXPECT_EQ(text_for({data_folder / "sub/b"}), "<<sub/b.>>");
  // The full path is written although relative names are asked for: a name beginning with ~ would
  // look like the sets that confirming a list creates.
  EXPECT_EQ(text_for({data_folder / "~b.dbf"}), "<<" + data_folder.text() + "/~b.dbf>>");
  // One answer for each of the two calls that pick several files. Yes joins them with +, and No
  // writes a summary by BH for each file on a line of its own.
  host.answers = {Answer::Yes, Answer::No};
  EXPECT_EQ(text_for({data_folder / "a.dbf", data_folder / "x>>y.dbf", data_folder / "b.dbf"}), "<<a.dbf>>+<<b.dbf>>");
  EXPECT_THAT(take_messages(), HasSubstr("x>>y.dbf\n文件名非法提示"));
  EXPECT_EQ(text_for({data_folder / "a.dbf", data_folder / "b.dbf"}), "<<$<<a.dbf>>,BH>>.\r\n<<$<<b.dbf>>,BH>>.\r\n");
  EXPECT_EQ(text_for({data_folder / "a(.dbf"}), "");

  // These names hold characters that mean something in a record set, such as a plus, a comma, a
  // percent sign or brackets. The text made for each file must still lead back to that file, which
  // the count of the four rows of staff confirms.
  for (const char* name : {"1月.dbf", "a+b,c.dbf", "%a.dbf", "a=b.dbf", "(a).dbf", "[a].dbf", " a.dbf", "a{{1}}.dbf"}) {
    const Path file = data_folder / to_gbk(name);
    context.tables.write(file, staff);
    EXPECT_THAT(confirm(RecordSet, text_for({file})), testing::EndsWith("#4")) << name;
  }
}

TEST(BuilderToolsTest, ASumBecomesSummariesEvenWhenSelectedCarelessly) {
  // The selection starts at 3, inside the << at 2, and is widened to take in the whole reference.
  // The + within the brackets of <<a>> does not split the sum; the one between the two sets does.
  const auto edit = changeintojljlist("x=<<a>>(p+q>1)+<<b>>", 3, 15, "BH");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->start, 2);
  EXPECT_EQ(edit->text, "<<$<<a>>(p+q>1),BH>>.\r\n<<$<<b>>,BH>>.\r\n");
  // Two opening marks and one closing mark do not form a record set, so there is no edit.
  EXPECT_FALSE(changeintojljlist("<<<<a>>", 0, 7, "BH"));
}

}  // namespace
}  // namespace quarn
