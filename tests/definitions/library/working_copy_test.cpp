/*
 * Exercises the editing of named definitions in a working copy: naming, renaming and removing
 * them, reporting the changes, saving, importing and exporting. A copy remembers the state it
 * started from, which the change report compares with the present one. While a copy is open,
 * expressions that the engine evaluates use the definitions in it and date them there, so several
 * tests close it at the end of a block before they look at the file or take the next copy. Edits
 * reach the configured file through a save, and a failed save must leave them in the copy.
 */
#include "definitions/library/working_copy.h"

#include "definitions/library/export.h"
#include "definitions/library/import.h"
#include "definitions/library/naming.h"
#include "definitions/library/references.h"
#include "definitions/library/saving.h"
#include "engine/library/definitions_file.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "support/engine/engine_test.h"
#include "support/files/faulty_file_system.h"
#include "support/table/readers.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr DefinitionKind kSet = DefinitionKind::Set;
constexpr DefinitionKind kCondition = DefinitionKind::Condition;
constexpr DefinitionKind kComputed = DefinitionKind::ComputedField;
constexpr DefinitionKind kGrouping = DefinitionKind::ValueGrouping;

class LibraryEditing : public EngineTest {
 protected:
  // Runs the references together in library order, so that one comparison checks both names and
  // order.
  static std::string references(const DefinitionsLibrary& library, DefinitionKind kind) {
    std::string text;
    for (const DefinitionName& name : definition_names(library, kind)) text += name.reference();
    return to_utf8(text);
  }

  const Path file = program_folder / "d.fztjjlj";
};

TEST_F(LibraryEditing, RenamingRewritesReferencesButNotLiterals) {
  // A(3) is a use of A, because arguments are not part of the name, while AB is another
  // definition. A reference nested in the arguments of another one is rewritten too. Text in
  // quotes stays, and so does text in square brackets that serve as quotes, as in =[<<记录集.A>>].
  // For a grouping the field must match as well: [字段.X(F).A] belongs to X, not to F.
  const struct {
    DefinitionName name;
    const char* before;
    const char* after;
  } cases[] = {
      {{kSet, "A"},
       R"(<<记录集.A>>+<<记录集.A(3)>>+<<记录集.AB>>("<<记录集.A>>"=[<<记录集.A>>] or [条件.X(<<记录集.A>>.n)]))",
       R"(<<记录集.B>>+<<记录集.B(3)>>+<<记录集.AB>>("<<记录集.A>>"=[<<记录集.A>>] or [条件.X(<<记录集.B>>.n)]))"},
      {{kCondition, "A(p)"}, "[条件.A([条件.A(1)])] or '[条件.A]'", "[条件.B([条件.B(1)])] or '[条件.A]'"},
      {{kComputed, "A"}, "[字段..A]+[字段.F.A]", "[字段..B]+[字段.F.A]"},
      {{kGrouping, "A", "F"},
       "[字段.F.A]+[字段.F(X).A]+[字段.X(F).A]+[字段.F.AA]",
       "[字段.F.B]+[字段.F(X).B]+[字段.X(F).A]+[字段.F.AA]"},
  };
  for (const auto& [name, before, after] : cases) {
    const std::string text = to_gbk(before);
    // The same text goes into a record set, a condition, a rule, and both the expression and the
    // key pair of a custom field, so a place that the renaming forgot would keep the old name.
    DefinitionsLibrary library{.sets = {{"A"}, {"S", text}},
                               .conditions = {{"A(p)"}, {"C", text}},
                               .value_groupings = {{"F", "A"}},
                               .computed_fields = {{"A"}, {"R", {{text, "1"}}}, {"X", {}, {{text, text}}}}};
    // The four are S, C, R and X. X holds the text twice but is counted once.
    EXPECT_EQ(referring_definitions(library, name).size(), 4) << before;
    renameoldtonew(library, name, "B");
    const auto& custom = *library.computed_fields[2].custom;
    for (const std::string& rewritten : {library.sets[1].text, library.conditions[1].text, custom.expression,
                                         custom.key_pair, library.computed_fields[1].rules[0].condition}) {
      EXPECT_EQ(to_utf8(rewritten), after);
    }
    EXPECT_TRUE(base_name_is_taken(library, name.with_name("B")));
  }
}

TEST_F(LibraryEditing, EvenAQuotedMentionKeepsADefinition) {
  // Renaming leaves a mention in quotes alone, but removal treats it as a use. Y therefore has to
  // go before X can, and the refused attempt must not mark the copy as changed.
  WorkingCopy copy(engine, {.conditions = {{"X"}, {"Y", "a='[条件.X(1)]'"_gbk}}});
  EXPECT_FALSE(copy.remove({kCondition, "X"}));
  EXPECT_FALSE(copy.datachanged());
  EXPECT_EQ(take_messages(), "提示:\n[条件.Y],中含有该[条件.X]\n,故不能被删除,请先删除上述定义或修改上述定义");
  EXPECT_TRUE(copy.remove({kCondition, "Y"}));
  EXPECT_TRUE(copy.remove({kCondition, "X"}));
}

TEST_F(LibraryEditing, NamesAreTidiedOrRefused) {
  const std::string longest(kMaxDefinitionNameSize, 'L');
  const DefinitionsLibrary library{.sets = {{"K(a)"}, {"K之复制(b)"_gbk}, {longest}}, .conditions = {{"C(p)"}}};
  // Dots, line breaks and outer blanks are dropped, while the blank before the bracket stays. A
  // new name is also put in capitals; a renamed one keeps its case.
  EXPECT_EQ(name_for_new(library, host, {kComputed}, " a.b (c)\r\n")->name, "AB (C)");
  EXPECT_EQ(name_for_renamed(library, host, {kComputed, "G"}, "a.\r\nb")->name, "ab");
  // The definition's own name does not count as a clash, so its parameters alone can be changed.
  EXPECT_EQ(name_for_renamed(library, host, {kCondition, "C(p)"}, "C(q)")->name, "C(q)");
  EXPECT_EQ(sdcopyname(library, host, {kCondition, "C(p)"})->name, "C之复制(p)"_gbk);
  // Nothing is left of this name once it is tidied, and it is refused without a message.
  EXPECT_FALSE(name_for_new(library, host, {kSet}, "."));
  EXPECT_EQ(take_messages(), "");

  // k clashes with K(a), since neither case nor parameters tell two names apart.
  EXPECT_FALSE(name_for_new(library, host, {kSet}, "k"));
  EXPECT_FALSE(name_for_new(library, host, {kSet}, "n("));
  EXPECT_FALSE(name_for_new(library, host, {kSet}, longest + "1"));
  EXPECT_FALSE(name_for_renamed(library, host, {kSet, longest}, "K"));
  // The name for the copy exists already, though with another parameter. In the next line the
  // suffix pushes a name of the greatest length over the limit.
  EXPECT_FALSE(sdcopyname(library, host, {kSet, "K(a)"}));
  EXPECT_FALSE(sdcopyname(library, host, {kSet, longest}));
  EXPECT_EQ(take_messages(),
            "已存在记录集名称:K | 名称中括号必须配对出现 | 名字超长 | 记录集名称已存在,请换个新名 | 已存在该复制名 | "
            "名字超长");
}

TEST_F(LibraryEditing, ANewConditionsParametersWorkWhateverTheCaseOfItsName) {
  store("a", "XM C(4), BM C(1)", {"王五|A", "王五|B", "李四|A"});
  WorkingCopy copy{engine, {}};
  const std::optional<DefinitionName> name = name_for_new(copy.library(), host, {kCondition}, "P2(p,q)");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->name, "P2(P,Q)");
  copy.set_text(*name, "XM=q and BM=p");
  EXPECT_EQ(copy.text(*name), "XM=q and BM=p");
  // Arguments go by position: P is A and Q is 王五. The parameters are capitals in the name and
  // small letters in the text, and they must still meet, or both would be read as fields that the
  // table lacks.
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<a>>([条件.P2(\"A\",\"王五\")])"_gbk)), "王五|A");

  // Its parameters are no fields, unless a rename takes them from it.
  const auto range = [&] { return copy.library().conditions.front().field_range; };
  EXPECT_EQ(range(), ",XM,BM,");
  // Without a parameter list, q and p in the text turn into ordinary fields and join the range, in
  // the order in which the text reads them.
  copy.rename(*name, "P3");
  EXPECT_EQ(range(), ",XM,Q,BM,P,");
  // Given directly, this name is not tidied first: mixed case and blanks around P must not stop
  // the parameters from being recognised.
  copy.rename({kCondition, "P3"}, "P3(q, P )");
  EXPECT_EQ(range(), ",XM,BM,");
  EXPECT_EQ(take_messages(), "");
}

TEST_F(LibraryEditing, TheReportFollowsEachDefinition) {
  WorkingCopy copy(engine, {.sets = {{"A", "<<a>>"}, {"GONE", "<<g>>"}, {"SAME", "<<s>>"}},
                            .conditions = {{"C", "x>1"}},
                            .value_groupings = {{"F", "G", {{"1", "p"}, {"2", "q"}}}},
                            .computed_fields = {{"R", {{"x>1", "big"}}}, {"KEPT", {{"x>2", "k"}}}}});
  EXPECT_THAT(copy.change_report(), testing::IsEmpty());
  // Renamed first and then changed under the new name; the report must still connect B with the A
  // it began as.
  copy.rename({kSet, "A"}, "B");
  copy.set_text({kSet, "B"}, "<<b>>");
  copy.remove({kSet, "GONE"});
  copy.remove({kCondition, "C"});
  // Setting the text of a removed condition creates it again, and the report then shows a change
  // from the first text instead of a removal and an addition.
  copy.set_text({kCondition, "C"}, "x>2");
  // Stores the whole grouping again. The report is made value by value: 1 is the same and left
  // out, 2 has changed and 3 is new.
  copy.store({"F", "G", {{"1", "p"}, {"2", "r"}, {"3", "s"}}});
  copy.store({"R", {{"x>5", "big"}, {"", "small"}}});
  EXPECT_EQ(to_utf8(replace_all(join(copy.change_report(), ""), kCrLf, "\n")),
            R"(字符字段型分组扩展字段的定义已更改内容，请核对数据：
 更改:[字段.F.G]2-->(=q)====>(=r)
 增加:[字段.F.G]3-->(=s)
条件定义型分组或自定义表达式型扩展字段的定义已更改内容，请核对数据：
 条件型分组扩展字段定义:[字段..R]
  (1)x>5-->big
  (2)-->small
条件的定义已更改内容，请核对数据：
 更改:[条件.C](=x>1)====>(=x>2)
记录集的定义已更改内容，请核对数据：
 定义的更改名称:[记录集.A](=<<a>>)====>[记录集.B](=<<b>>)
 更改值:[记录集.A](=<<a>>)-->(=<<b>>)
 **删除:[记录集.GONE](=<<g>>)
)");
}

TEST_F(LibraryEditing, TheReportComparesWithTheStartWhateverCameBetween) {
  WorkingCopy copy(engine, {.sets = {{"S", "<<s>>"}}, .value_groupings = {{"F", "G", {{"1", "p"}}}}});
  // Value 1 exists and keeps its p; just 2 and 3 are taken over.
  copy.add_missing({.value_groupings = {{"F", "G", {{"1", "x"}, {"2", "q"}, {"3", "r"}}}}}, kGrouping);
  copy.rename({kGrouping, "G", "F"}, "H");
  // 3 goes from r to t, but the copy began without it, so the report calls it added with t and
  // does not mention r.
  copy.store({"F", "H", {{"1", "p"}, {"2", "q"}, {"3", "t"}}});
  copy.set_text({kSet, "S"}, "<<t>>");
  // Changed and then removed: the report gives the text from the start, <<s>>, not <<t>>.
  copy.remove({kSet, "S"});
  EXPECT_EQ(to_utf8(replace_all(join(copy.change_report(), ""), kCrLf, "\n")),
            R"(字符字段型分组扩展字段的定义已更改内容，请核对数据：
 增加:[字段.F.H]2-->(=q)
 增加:[字段.F.H]3-->(=t)
记录集的定义已更改内容，请核对数据：
 **删除:[记录集.S](=<<s>>)
)");
}

TEST_F(LibraryEditing, OnlyASaveThatHappenedIsLogged) {
  settings.jbxx_fztjjljname = file;
  WorkingCopy copy(engine, {});
  copy.set_text({kSet, "A"}, "<<a>>");
  // The target folder does not exist, so the save fails and must leave no entry in the log.
  EXPECT_FALSE(save_definitions_as(copy, [&](auto) { return program_folder / "missing/x"; }));
  EXPECT_THAT(host.log, testing::Not(HasSubstr("另存为")));
  EXPECT_TRUE(save_definitions_as(copy, [&](auto) { return program_folder / "other"; }));
  // Saving under another name logs that act alone. The list of changes is logged later, by the
  // save to the configured file.
  EXPECT_THAT(host.log, testing::AllOf(HasSubstr("另存为一个"), testing::Not(HasSubstr("增加"))));
  EXPECT_TRUE(savetofztjjljfile(copy, {}));
  EXPECT_THAT(host.log, HasSubstr("时间:2024.03.15 09:30:00  记录集的定义已更改内容"));
}

// Definitions used outside the manager are dated in the library that the program runs with; the manager, which
// loads its copy from the file, and a save of it keep those dates, and so does the library loaded after it closes.
TEST_F(LibraryEditing, TheDatesOfUseOutsideTheManagerReachItAndTheFile) {
  settings.jbxx_fztjjljname = file;
  store("a", "BH C(2), X N(3), S C(2)", {"01|5|m", "02|7|f"});
  const Date earlier = Date::from_parts(2024, 1, 2);
  // A and QZ start without a date, B and NONE with an old one. The first two get used and the
  // others do not, so the test sees both a date being set and a date being left alone.
  ASSERT_TRUE(write_definitions_file(context, file,
                                     {.sets = {{"A", "a"}, {"B", "a", earlier}},
                                      .conditions = {{"QZ", "x>6"}, {"NONE", "x>9", "", earlier}},
                                      .value_groupings = {{"S", "G", {{"m", "1"}}}},
                                      .computed_fields = {{"HIGH(n)", {{"x>n", "h"}}}}}));
  engine.definitions() = load_configured_definitions(context);
  EXPECT_EQ(record_set("<<记录集.A>>([条件.QZ])"), "BH C(2), X N(3), S C(2): 02|7|f");
  // Row 02 passes because its f has no label in G. HIGH(1) gives h in both rows and lets none
  // through, but its mention counts as a use.
  EXPECT_EQ(record_set("<<a>>(empty([字段.S.G]) or empty([字段..HIGH(1)]))"), "BH C(2), X N(3), S C(2): 02|7|f");
  // Lists the six dates in a fixed order, A, B, QZ, NONE, G and HIGH, with a dash where there is
  // none.
  const auto dates = [](const DefinitionsLibrary& library) {
    std::string text;
    for (const Date date : {library.sets[0].last_used, library.sets[1].last_used, library.conditions[0].last_used,
                            library.conditions[1].last_used, library.value_groupings[0].last_used,
                            library.computed_fields[0].last_used}) {
      text += (date.empty() ? "-" : date.digits()) + " ";
    }
    return text;
  };
  const std::string used = "20240315 20240102 20240315 20240102 20240315 20240315 ";
  {
    WorkingCopy copy(engine, library_to_edit(engine));
    EXPECT_EQ(dates(copy.library()), used);
    EXPECT_TRUE(savetofztjjljfile(copy, {}));
  }
  EXPECT_EQ(dates(read_definitions_file(context, file).value()), used);

  // A use while the manager is open dates its copy; a cancel keeps that date in the library loaded afterwards.
  host.clock = DateTime(Date::from_parts(2024, 3, 16), 8, 0, 0);
  DefinitionsLibrary edited;
  {
    WorkingCopy copy(engine, library_to_edit(engine));
    // B has the values 5 and 7 and NONE asks for more than 9, so no row is left. Both definitions
    // are dated all the same.
    EXPECT_EQ(record_set("<<记录集.B>>([条件.NONE])"), "BH C(2), X N(3), S C(2): ");
    edited = copy.library();
  }
  // The copy was closed without a save, so the 16th can have come only from the library taken out
  // of it.
  EXPECT_EQ(dates(library_after_editing(context, edited)), "20240315 20240316 20240315 20240316 20240315 20240315 ");

  // Closing with OK and no change writes the dates of use that the file lacks, unless it is read-only, and leaves a
  // file that has them as it is.
  take_messages();
  host.clock = DateTime(Date::from_parts(2024, 3, 17), 8, 0, 0);
  // The first pass meets a read-only file and must succeed without writing; the second can write.
  // That is why the messages afterwards tell of one save, not two.
  for (const unsigned permissions : {0444u, 0644u}) {
    context.files.set_permissions(file, permissions);
    WorkingCopy copy(engine, library_to_edit(engine));
    record_set("<<记录集.A>>");
    EXPECT_TRUE(keep_definitions(copy, {}));
  }
  EXPECT_EQ(take_messages(), "字段条件记录集文件d.fztjjlj已存");
  // B and NONE are back at January: their use on the 16th was in a copy that was cancelled and did
  // not reach the file.
  EXPECT_EQ(dates(read_definitions_file(context, file).value()), "20240317 20240102 20240315 20240102 20240315 20240315 ");
  const std::string written = read_file(context.files, file);
  {
    WorkingCopy copy(engine, library_to_edit(engine));
    EXPECT_TRUE(keep_definitions(copy, {}));
  }
  EXPECT_EQ(take_messages(), "");
  EXPECT_EQ(read_file(context.files, file), written);
}

// Closing with OK and no change adds the dates of use to the file as another program may have saved it meanwhile,
// and leaves the definitions as that program saved them.
TEST_F(LibraryEditing, DatesOfUseKeepWhatAnotherProgramSavedMeanwhile) {
  settings.jbxx_fztjjljname = file;
  store("a", "X N(3)", {"5"});
  ASSERT_TRUE(write_definitions_file(context, file, {.sets = {{"A", "a"}}}));
  engine.definitions() = load_configured_definitions(context);
  WorkingCopy copy(engine, library_to_edit(engine));
  EXPECT_EQ(record_set("<<记录集.A>>"), "X N(3): 5");
  // The open copy still has the old text of A and knows nothing of B. Its date for A is the one
  // thing that may go into this newer file.
  ASSERT_TRUE(write_definitions_file(context, file, {.sets = {{"A", "a(x>1)"}, {"B", "a"}}}));
  EXPECT_TRUE(keep_definitions(copy, {}));
  const DefinitionsLibrary expected{.sets = {{"A", "a(x>1)", host.clock.date()}, {"B", "a"}}};
  EXPECT_EQ(read_definitions_file(context, file).value(), expected);
}

TEST_F(LibraryEditing, ASaveCutShortAtAnyCallLeavesTheOldFileOrTheNew) {
  settings.jbxx_fztjjljname = file;
  FaultyCore faulty(context);
  // The copy belongs to this engine and saves through the files that can fail. Setting up and
  // reading back go through the plain context, so a fault does not disturb the check itself.
  Engine faulty_engine(faulty.context());
  const DefinitionsLibrary old{.sets = {{"A", "<<a>>"}}, .conditions = {{"C", "x>1"}}};
  std::optional<WorkingCopy> copy;
  bool saved = false;
  // Condenses the file into one string. An unreadable file gives a text that matches neither the
  // old state nor the new one.
  const auto found = [&] {
    const std::optional<DefinitionsLibrary> library = read_definitions_file(context, file);
    return library ? references(*library, kSet) + references(*library, kCondition) + library->sets[0].text +
                         library->conditions[0].text
                   : "unreadable";
  };
  for_each_fault(
      faulty.files,
      [&] {
        // The previous copy is closed before the old file is restored. saved goes back to false as
        // well, so a save that does not return counts as not done.
        copy.reset();
        saved = false;
        ASSERT_TRUE(write_definitions_file(context, file, old));
        copy.emplace(faulty_engine, old);
        copy->set_text({kSet, "A"}, "<<b>>");
        copy->set_text({kCondition, "D"}, "y>2");
        copy->set_text({kCondition, "C"}, "x>2");
        host.messages.clear();
        host.log.clear();
      },
      [&] { saved = savetofztjjljfile(*copy, {}); },
      [&](bool returned) {
        const std::string next = "<<记录集.A>>[条件.C][条件.D]<<b>>x>2";
        // A save that reports success must have written the new state. After a failure either
        // state is acceptable, since the fault may strike after the new file is in place; a
        // mixture of the two is not.
        EXPECT_THAT(found(), testing::AnyOf(next, saved ? next : "<<记录集.A>>[条件.C]<<a>>x>1"));
        // Messages and log are checked just when the save returned, because one that was cut off
        // had no chance to report.
        if (returned) {
          EXPECT_THAT(host.messages, ElementsAre(HasSubstr(saved ? "已存" : "所作的修改尚未保存")));
          EXPECT_EQ(host.log.find("已更改内容") != std::string::npos, saved);
        }
        // The same copy must still be able to save: a failure must neither lose its edits nor mark
        // them as stored.
        EXPECT_TRUE(savetofztjjljfile(*copy, {}));
        EXPECT_EQ(found(), next);
      });
}

TEST_F(LibraryEditing, ImportNumbersClashingNamesAndTheirUses) {
  write_definitions_file(context, file,
                         {.sets = {{"A(x)", "<<x>>"}, {"A2", "<<记录集.A(1)>>([字段.F.G]='p')"_gbk}},
                          .conditions = {{"C", "new"}, {"D", "d"}},
                          .value_groupings = {{"F", "G", {{"2", "q"}}}},
                          .computed_fields = {{"UNWANTED"}}});
  WorkingCopy copy(engine, {.sets = {{"A"}, {"A1"}}, .conditions = {{"C", "old"}}, .value_groupings = {{"F", "G"}}});
  host.answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes, Answer::No, Answer::Yes, Answer::No};
  import_definitions(copy, file);
  // The imported A(x) becomes A3, because A1 is taken in the copy and A2 by another imported set.
  EXPECT_EQ(references(copy.library(), kSet), "<<记录集.A>><<记录集.A1>><<记录集.A3(x)>><<记录集.A2>>");
  // Uses within the imported text follow the new numbers: A(1) turns into A3(1), and G into G1.
  // Otherwise they would point at the definitions that the copy had before.
  EXPECT_EQ(copy.text({kSet, "A2"}), "<<记录集.A3(1)>>([字段.F.G1]='p')"_gbk);
  // The clashing C keeps its old text, while D, which clashes with nothing, is added.
  EXPECT_EQ(copy.text({kCondition, "C"}) + copy.text({kCondition, "D"}), "oldd");
  EXPECT_EQ(references(copy.library(), kGrouping), "[字段.F.G][字段.F.G1]");
  EXPECT_EQ(references(copy.library(), kComputed), "");

  import_definitions(copy, write_data_file("bad.fztjjlj", "x"));
  EXPECT_THAT(take_messages(), HasSubstr("无法解析"));
}

TEST_F(LibraryEditing, AnExportedTableFillsInMissingValues) {
  engine.definitions().value_groupings = {{"F", "G", {{"1", "x"}, {"2", "y"}}}, {"F", "OTHER", {{"1", "z"}}}};
  export_definition(engine, {kGrouping, "G", "F"}, program_folder / "g.DBF");
  WorkingCopy copy(engine, {.value_groupings = {{"F", "G", {{"1", "p"}}}}});
  host.answers = {Answer::Yes, Answer::Yes};
  import_definitions(copy, program_folder / "g.DBF");
  // The value 1 keeps the p of the copy and 2 is filled in from the table. OTHER was not exported,
  // so it does not appear.
  EXPECT_THAT(copy.library().value_groupings, ElementsAre(ValueGrouping{"F", "G", {{"1", "p"}, {"2", "y"}}}));
}

TEST_F(LibraryEditing, ExportsTextAndAsksBeforeOverwriting) {
  engine.definitions() = {.conditions = {{"C", "x>1"}, {"D", "![条件.C]"_gbk}},
                          .computed_fields = {{"G", {{"x>1", "big"}}}, {"H", {{"x<1", "small"}}}}};
  const Path text = program_folder / "d.txt";
  export_definition(engine, {kCondition, "D"}, text);
  // No protects the existing file, whose text is checked below; Yes is left for the second
  // attempt.
  host.answers = {Answer::No, Answer::Yes};
  export_definition(engine, {kComputed, "G"}, text);
  export_definition(engine, {kCondition, "D"}, program_folder / "d.doc");
  EXPECT_EQ(take_messages(), "已形成文件d.txt");
  EXPECT_EQ(to_utf8(contents(text)),
            "\r\n2024.03.15 09:30:00\r\n[条件.D]=![条件.C]\r\n   *当前该条件表达式最终化为:!(x>1)");
  export_definition(engine, {kComputed, "G"}, text);
  // Exporting the computed field G also writes H, whose result is small.
  EXPECT_THAT(contents(text), testing::AllOf(HasSubstr("big"), HasSubstr("small")));
}

TEST_F(LibraryEditing, ExportsAWorkbookOfEitherKindByItsName) {
  engine.definitions() = {.conditions = {{"C", "x>1"}}};
  for (const char* name : {"d.xls", "d.xlsx"}) {
    host.answers = {Answer::No};
    export_definition(engine, {kCondition, "C"}, program_folder / name);
    EXPECT_EQ(take_messages(), std::string("已形成文件") + name);
    // Another library reads the workbook back, so the test does not rest on the program's own
    // reader.
    EXPECT_THAT(read_with_xlrd(program_folder / name), testing::Contains("'C'|'x>1'"));
  }
}

TEST_F(LibraryEditing, ScriptsPackAndUnpackTheCurrentLibrary) {
  const DefinitionsLibrary packed{.sets = {{"A", "<<a>>"}}};
  engine.definitions() = packed;
  EXPECT_EQ(eval("packfztjjlj('d.fztjjlj')"), "T");
  engine.definitions() = {};
  // With ~ as its second argument the call succeeds but leaves the current library as it was,
  // still empty. Without it, the next call replaces the library.
  EXPECT_EQ(eval("unpackfztjjlj('d.fztjjlj','~')"), "T");
  EXPECT_EQ(engine.definitions(), DefinitionsLibrary());
  EXPECT_EQ(eval("unpackfztjjlj('d.fztjjlj')"), "T");
  EXPECT_EQ(eval("unpackfztjjlj('missing')"), "F");
  // The failed call for a missing file has not disturbed the library unpacked before it.
  EXPECT_EQ(engine.definitions(), packed);
}

}  // namespace
}  // namespace quarn
