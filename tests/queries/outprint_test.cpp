/*
 * Drives outprint through its two layouts, cross tables (cx_pagenumber 1) and card listings (2),
 * and checks the files, messages, log lines and questions that result. A run either acts for a
 * user at the screen, who may be asked and offered the file, or works silently. Failure is seen in
 * three places: the returned path is empty, executeready turns false, and the messages name the
 * cause. Messages and log are emptied by taking them, so each check sees only what came since the
 * last take. The last tests cover saving and reading query files.
 */
#include "queries/outprint.h"

#include <filesystem>

#include "core/tables/table_files.h"
#include "queries/query_file.h"
#include "queries/query_functions.h"
#include "queries/query_options.h"
#include "support/files/faulty_file_system.h"
#include "support/files/held_elsewhere.h"
#include "support/queries/output_test.h"

namespace quarn {
namespace {

class Outprint : public OutputTest {
 protected:
  // The flag is set again for each run because a failed or declined one leaves it false. The
  // viewer only records the path, so a test can tell whether the text was opened.
  std::optional<Path> run_interactively(std::string output) {
    query.cx_scwjm = std::move(output);
    context.executeready = true;
    return outprint(engine, query, {.interactive = true, .view_text = [this](const Path& file) { viewed = file; }});
  }

  // The condition selects a single record, 张三 in 销售部 with a 奖金 of 10. Tests that need more records
  // replace the whole query.
  QuerySettings query{.cx_jlj = "<<pay>>(BH='01')"};
  Path viewed;
};

TEST_F(Outprint, IsCallableByNameAndShowsScreenOutputInTheLog) {
  register_query_functions(engine);
  eval(R"e(outprint("T","<<pay>>",1,"","部门","奖金",1,1,"","","",3,0,1,"<s>",1))e");
  // In this pattern the dots around the source note stand for parentheses, which a regular
  // expression would take as a group. The lower-case <s> in the call works like <S>.
  EXPECT_THAT(take_log(),
              testing::MatchesRegex("该文本文件内容如下：§§T§部门\t奖金§销售部\t10§财务部\t104§"
                                    "§.记录集来源:<<pay>>.§按要求将记录集<<<<pay>>>>查询已输出至屏幕§"));
}

// The file behind "<S>" is the program's own: what is told of every kind of output to it says that it was shown.
TEST_F(Outprint, ScreenOutputIsToldAsShownWithoutItsFile) {
  const QuerySettings kinds[] = {
      {.cx_jlj = "<<pay>>", .cx_pagenumber = 1},
      {.cx_jlj = "<<pay>>", .cx_pagenumber = 1, .cx_bjfzzd = "XM"},
      {.cx_jlj = "<<pay>>", .cx_pagenumber = 2, .cx_fzhzzd = "XM", .cx_sczd = "XM", .cx_dyfs = 1},
  };
  for (const QuerySettings& kind : kinds) {
    SCOPED_TRACE(testing::Message() << kind.cx_pagenumber << kind.cx_bjfzzd);
    query = kind;
    run_interactively("<S>");
    EXPECT_EQ(take_messages(), "已输出至屏幕");
    const std::string log = take_log();
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("已输出至屏幕"), testing::HasSubstr("该文本文件内容如下："),
                                    testing::Not(testing::HasSubstr("~"))));
  }
  // A condition on a field that does not exist makes the run fail, and the closing words then
  // speak of the screen instead of a file.
  query.cx_jlj = to_gbk("<<pay>>(无此字段=1)");
  run_interactively("<S>");
  EXPECT_THAT(take_messages(), testing::EndsWith(" | 未能输出至屏幕"));
}

TEST_F(Outprint, AnEmptyNameWritesCardsToTheDesktopAndOffersThem) {
  store("one", "A C(3), B N(4,1)", {"x|2"});
  query = {.cx_jlj = "<<one>>", .cx_pagenumber = 2};
  host.answers = {Answer::Yes};
  // Nothing is returned although the file was written and opened, so an empty result alone does
  // not mean that the run failed.
  EXPECT_FALSE(run_interactively(""));
  EXPECT_EQ(viewed, context.folders.desktop / "TEMP.TXT");
  EXPECT_EQ(shown(contents(viewed)), "§记录号:1§[A]: x§[B]: 2.0§§(记录集来源:<<one>>)§");
  EXPECT_THAT(take_log(), testing::EndsWith("TEMP.TXT(文本格式)"));
}

TEST_F(Outprint, AnEmptyNameForACrossTableNamesTheFolderWhenThereIsNoDesktop) {
  query.cx_bjfzzd = "XM";
  const Path file = context.folders.desktop / "TEMP.XLS";
  for (const bool has_desktop : {true, false}) {
    context.folders.has_desktop = has_desktop;
    // Removing the file gives both passes the same start. The one scripted answer is then not used
    // up by a question about replacing the file of the first pass.
    delete_file(context.files, file);
    host.answers = {Answer::No};
    run_interactively("");
    EXPECT_EQ(take_messages(), has_desktop ? "已输出文件TEMP.XLS到桌面上" : "已输出文件" + to_utf8(file.text()));
  }
}

TEST_F(Outprint, TheLogNamesTheWorkbookFormatThatWasWritten) {
  const std::pair<const char*, const char*> cases[] = {{"a.xls", "(电子表格excel95-2000格式)"},
                                                       {"a.xlsx", "(电子表格excel2007格式)"}};
  for (const auto& [name, note] : cases) {
    host.answers = {Answer::No};
    run_interactively(name);
    EXPECT_EQ(take_log(), "记录集:<<pay>>(BH='01')§已输出文件:" + std::string(name) + note) << name;
  }
}

TEST_F(Outprint, AsksBeforeReplacingATableAndKeepsItsAccessory) {
  const Path file = store("out", "X N(1)", {"1"});
  fhwriteaccessory(context, "out", "formulas");
  // The answers are used in order: No ends the first run with the table unchanged, Yes lets the
  // second replace it.
  host.answers = {Answer::No, Answer::Yes};
  EXPECT_FALSE(run_interactively("out.dbf"));
  EXPECT_FALSE(context.executeready);
  EXPECT_EQ(text_of(stored("out")), "1");

  EXPECT_EQ(run_interactively("out.dbf"), file);
  EXPECT_EQ(text_of(stored("out")), "01|张三|销售部|0|1000.50|10");
  // The accessory was written before the table was replaced. Finding it unchanged shows that only
  // the records and structure were exchanged.
  EXPECT_EQ(fhreadaccessory(context, "out"), "formulas");
  EXPECT_EQ(take_messages(), "已输出为out.dbf");
}

TEST_F(Outprint, ReportsTheFieldsOfAGroupedRun) {
  // Both grouping fields are set at once because the cross table reads cx_bjfzzd and the card
  // listing cx_fzhzzd. The same query can then serve both runs.
  query.cx_bjfzzd = query.cx_fzhzzd = "XM";
  query.cx_dybym = query.cx_fzscxpx = 1;
  run_interactively("a.dbf");
  EXPECT_EQ(take_log(), "记录集:<<pay>>(BH='01')§***表肩分组字段(压缩式分组):XM§输出文件为:a.dbf§");
  query.cx_pagenumber = 2;
  // In this mode the name b is a folder that receives files by group value, so the log speaks of a
  // path instead of an output file.
  query.cx_dyfs = 3;
  run_interactively("b");
  EXPECT_EQ(take_log(),
            "记录集:<<pay>>(BH='01')§**分组字段(自然分组):XM§**输出字段:§**合计字段:§****已将文件形成至路径  b 之中§");
}

TEST_F(Outprint, NeverTouchesATableInUseNorAnnouncesAFailedWrite) {
  const Path file = store("out", "X N(1)", {"1"});
  {
    const FileLock editor = context.locks.acquire(file, Access::Window);
    EXPECT_FALSE(run_interactively("out.dbf"));
    EXPECT_EQ(take_messages(), "文件out.dbf正在使用中，请退出再生成");
  }
  {
    // The first lock belongs to this program's own context and this one to another holder. Both
    // must lead to the same message and leave the table alone.
    const HeldElsewhere other_user(file, Access::Window);
    EXPECT_FALSE(run_interactively("out.dbf"));
    EXPECT_EQ(take_messages(), "文件out.dbf正在使用中，请退出再生成");
  }
  // A read-only file is a different refusal from a locked one. This run is not interactive, so no
  // question about replacing the table comes first.
  context.files.set_permissions(file, 0444);
  query.cx_scwjm = "out.dbf";
  context.executeready = true;
  outprint(engine, query);
  EXPECT_THAT(take_messages(),
              testing::AllOf(testing::EndsWith("不能编缉该文件:out.dbf可能该文件正被使用或只读或路径不存在"),
                             testing::Not(testing::HasSubstr("未形成文件"))));
  EXPECT_FALSE(context.executeready);
  EXPECT_EQ(take_log(), "");
  EXPECT_EQ(text_of(stored("out")), "1");
}

TEST_F(Outprint, AFailedRunIntoANewTableTellsOnlyItsCause) {
  // The failures arise at different points: an unknown field, a division by zero in the condition,
  // the same inside a date expression, and one in an expression embedded in braces within a text.
  const std::pair<const char*, const char*> failures[] = {{"<<pay>>(无此字段=1)", "无此字段"},
                                                          {"<<pay>>(奖金/0>1)", "除数为0"},
                                                          {"<<pay>>(ctod('2024.01.01')+奖金/0>date())", "除数为0"},
                                                          {R"(<<pay>>("{{奖金/0}}"="x"))", "运行生成出错"}};
  for (const auto& [set, cause] : failures) {
    query.cx_jlj = to_gbk(set);
    for (const bool interactive : {true, false}) {
      SCOPED_TRACE(set);
      query.cx_scwjm = "new.dbf";
      // Each pass clears the flag by failing, so without this line the later passes would prove
      // nothing about it.
      context.executeready = true;
      outprint(engine, query, {.interactive = interactive});
      EXPECT_THAT(take_messages(),
                  testing::AllOf(testing::HasSubstr(cause), testing::Not(testing::HasSubstr("未形成文件"))));
      EXPECT_FALSE(context.executeready);
      EXPECT_FALSE(exists("new.dbf"));
    }
  }
}

// The cross table tells it only to a user at the screen, the card listing in either mode.
TEST_F(Outprint, AFailedGroupedRunSaysThatNoFileWasMade) {
  struct Case {
    int style;
    bool interactive;
    bool told;
  };
  const Case cases[] = {{1, true, true}, {1, false, false}, {2, true, true}, {2, false, true}};
  for (const auto& [style, interactive, told] : cases) {
    SCOPED_TRACE(testing::Message() << style << interactive);
    // Sets the grouping field of either layout, so that one query fits both styles. The unknown
    // field in the condition makes every case fail.
    query = {.cx_jlj = to_gbk("<<pay>>(无此字段=1)"), .cx_pagenumber = style, .cx_bjfzzd = "XM", .cx_fzhzzd = "XM"};
    query.cx_scwjm = "new.txt";
    context.executeready = true;
    outprint(engine, query, {.interactive = interactive});
    const std::string messages = take_messages();
    EXPECT_THAT(messages, testing::HasSubstr("无此字段"));
    EXPECT_EQ(messages.ends_with(" | 未形成文件new.txt"), told) << messages;
    EXPECT_FALSE(context.executeready);
  }
}

// A cross table's groups and body, and a card listing's groups, output and totals, hold no value that was not computed.
TEST_F(Outprint, AGroupedRunWithAValueThatIsNotFiniteOnSomeRecordMakesNoFile) {
  // The first expression fails only where 奖金 is 0, which holds for one of the four records, and
  // the second fails on each. One bad record is enough to refuse the whole output.
  for (const char* value : {"10/奖金", "工资/0"}) {
    const std::string item = to_gbk(value);
    const QuerySettings cross{.cx_jlj = "<<pay>>", .cx_pagenumber = 1, .cx_bjfzzd = "XM"};
    const QuerySettings cards{
        .cx_jlj = "<<pay>>", .cx_pagenumber = 2, .cx_fzhzzd = "XM", .cx_sczd = "XM", .cx_dyfs = 1};
    // Each copy carries the bad expression in one place: body, rows and columns of the cross
    // table, then output, groups and totals of the cards, and last the output of cards written to
    // a table.
    QuerySettings queries[] = {cross, cross, cross, cards, cards, cards, cards};
    queries[0].cx_bthjzd = item;
    queries[1].cx_bjfzzd = item;
    queries[2].cx_btfzzd = item;
    queries[3].cx_sczd = "XM,倍=" + item;
    queries[4].cx_fzhzzd = item;
    queries[5].cx_hjzd = item;
    queries[6].cx_scwjm = "cards.dbf";
    queries[6].cx_sczd = item;
    for (QuerySettings& failing : queries) {
      query = failing;
      const std::string output = query.cx_scwjm.empty() ? "new.txt" : query.cx_scwjm;
      SCOPED_TRACE(to_utf8(query.cx_bthjzd + "|" + query.cx_bjfzzd + "|" + query.cx_btfzzd + "|" + query.cx_fzhzzd +
                           "|" + query.cx_sczd + "|" + query.cx_hjzd));
      EXPECT_EQ(run_interactively(output), std::nullopt);
      // The message shows the bare expression even where it was given with a label, as in 倍=10/奖金.
      EXPECT_EQ(take_messages(), "表达式[(" + std::string(value) +
                                     ")]无法计算\n请检查表达式/字段/字段类型等方面是否有问题 | 未形成文件" + output);
      EXPECT_FALSE(exists(output));
      EXPECT_FALSE(context.executeready);
    }
  }
}

// The query window offers a text output through its own viewer; a run by name, through the one it was registered with.
TEST_F(Outprint, ByNameOnlyAnInteractiveRunOffersItsText) {
  // The viewer is fixed at registration, since a script has no way to pass one. Only the last
  // argument of the call decides whether it is used.
  register_query_functions(engine, {.view_text = [this](const Path& file) { viewed = file; }});
  for (const bool silent : {false, true}) {
    const std::string name = silent ? "b.txt" : "a.txt";
    // The silent pass has an answer ready as well, so a question asked by mistake would show in
    // the list of questions instead of failing for want of an answer.
    host.answers = {Answer::Yes};
    host.questions.clear();
    eval(R"(outprint("T","<<pay>>",2,"","","",0,0,"","","",1,0,1,")" + name + "\"," + (silent ? "1" : ".f.") + ")");
    EXPECT_TRUE(exists(name)) << name;
    EXPECT_EQ(host.questions, silent ? std::vector<std::string>{} : std::vector<std::string>{"是否打开该文件"});
    EXPECT_EQ(viewed, silent ? Path() : program_folder / "a.txt");
    viewed = Path();
  }
}

// Outside a folder, or a name that ends as one, ungrouped cards go to the file named; no folder is made for them.
TEST_F(Outprint, UngroupedCardsInAFolderModeGoWhereTheNameSays) {
  query = {.cx_jlj = "<<pay>>(BH='01')", .cx_pagenumber = 2, .cx_dyfs = 3};
  for (const char* folder : {"DIR", "XLS"}) context.files.create_folders(program_folder / folder);
  // An existing folder gets a temp file inside it, with the kind taken from the folder's name: DIR
  // gives temp.txt, XLS gives temp.xls. OUT is no folder, so it is used as the file name exactly
  // as given.
  const std::pair<const char*, const char*> cases[] = {
      {"DIR", "DIR/temp.txt"}, {"XLS\\", "XLS/temp.xls"}, {"OUT.TXT", "OUT.TXT"}, {"OUT", "OUT"}};
  for (const auto& [name, written] : cases) {
    SCOPED_TRACE(name);
    query.cx_scwjm = name;
    context.executeready = true;
    outprint(engine, query);
    EXPECT_TRUE(context.executeready);
    EXPECT_TRUE(exists(written));
  }
  // These four bytes open the compound file format of old Excel workbooks, so a bare name in this
  // mode holds a workbook and not text.
  EXPECT_THAT(contents(program_folder / "OUT"), testing::StartsWith("\xD0\xCF\x11\xE0"));

  // The trailing backslash asks for a folder that does not exist. The run is refused and the
  // folder is not created.
  query.cx_scwjm = "NEW\\";
  outprint(engine, query);
  EXPECT_FALSE(context.executeready);
  EXPECT_FALSE(folder_exists(context.files, program_folder / "NEW"));
  take_messages();

  // Without a name, they go into a TEMP folder on the desktop, made for them.
  query.cx_scwjm = "";
  context.executeready = true;
  outprint(engine, query);
  EXPECT_TRUE(file_exists(context.files, context.folders.desktop / "TEMP/temp.txt"));
}

TEST_F(Outprint, WithoutRecordsOnlyAnInteractiveRunFails) {
  // The records run from 01 to 04, so this condition finds none. The silent run only logs that and
  // leaves executeready true, so a script would go on.
  query = {.cx_jlj = "<<pay>>(BH='05')", .cx_scwjm = "out.txt"};
  outprint(engine, query);
  EXPECT_EQ(take_log(), "不存在记录");
  EXPECT_TRUE(context.executeready);
  run_interactively("out.txt");
  EXPECT_EQ(take_messages(), "不存在符合条件的记录，无必要再统计");
  EXPECT_FALSE(context.executeready || exists("out.txt"));
}

// Grouped or not, a cross table goes to a workbook and cards to a text; a final "." asks for no extension.
TEST_F(Outprint, ANameWithoutExtensionGetsThatOfItsOutputInCapitals) {
  const struct {
    int style;
    const char* group;
    const char* name;
    const char* written;
  } cases[] = {{2, "", "REPORT", "REPORT.TXT"},
               {2, "部门", "REP1", "REP1.TXT"},
               {1, "", "REP2", "REP2.XLS"},
               {1, "部门", "REP3", "REP3.XLS"},
               {2, "", "REP4.", "REP4"}};
  for (const auto& [style, group, name, written] : cases) {
    SCOPED_TRACE(name);
    query = {.cx_jlj = "<<pay>>", .cx_pagenumber = style, .cx_dyfs = 1, .cx_scwjm = name};
    // The same column of the case list goes to a different setting for each layout. An empty group
    // leaves both unset and gives ungrouped output.
    if (*group) (style == 1 ? query.cx_bjfzzd : query.cx_fzhzzd) = to_gbk(group);
    if (*group && style == 2) query.cx_sczd = "XM";
    context.executeready = true;
    outprint(engine, query);
    EXPECT_TRUE(context.executeready);
    EXPECT_THAT(take_log(), testing::EndsWith("查询输出为" + std::string(written) + "§"));
    // Asks the file system directly with the expected spelling, so where case matters the capitals
    // of the added extension must be right.
    EXPECT_TRUE(std::filesystem::is_regular_file(program_folder.native() + "/" + written));
  }
}

TEST_F(Outprint, QueryFilesKeepBothKindsAndRefuseAnyOther) {
  const Path file = program_folder / "q.inq";
  const SavedQuery single = QuerySettings{"t", "<<a>>", 2, "a", "b", "c", 3, "d", "e", "f", 0, 2, 8, "o"};
  const SavedQuery comparison =
      ComparisonSettings{"t", {{{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i", "j"}}}, ">", "r", "x\r\ny", {1, 4}};
  // The order matters: the single query is written last, and the byte checks below work on what it
  // leaves in the file.
  for (const SavedQuery& saved : {comparison, single}) {
    write_query_file(context.files, file, saved);
    EXPECT_EQ(read_query_file(context.files, file), saved);
  }
  std::string bytes = contents(file);
  EXPECT_EQ(bytes.substr(0, 26), std::string("CX_VAR\0\0\0\0\0A\0\0\0\0\0\0\0\0\0\0\0\0\x01z", 26));
  // A file cut short after a valid start is an error and throws. A complete file with a different
  // byte 24 is merely not a query file and gives an empty result.
  write_file(context.files, file, bytes.substr(0, 50));
  EXPECT_THROW(read_query_file(context.files, file), Error);
  bytes[24] = 0;
  write_file(context.files, file, bytes);
  EXPECT_FALSE(read_query_file(context.files, file));
}

TEST_F(Outprint, AQueryFileSavedAtAFaultyMomentIsTheOldOrTheNew) {
  const Path file = program_folder / "q.inq";
  const SavedQuery old = ComparisonSettings{"old", {}, "=", "r", "", {0}};
  const SavedQuery next = QuerySettings{.cx_btm = "new", .cx_jlj = "<<a>>", .cx_pagenumber = 1};
  const auto found = [&]() -> std::optional<SavedQuery> {
    return exists("q.inq") ? read_query_file(context.files, file) : std::nullopt;
  };
  for (const std::optional<SavedQuery>& before : {std::optional(old), std::optional<SavedQuery>()}) {
    // The first function restores the starting state, the second saves through the faulty file
    // system, and the third judges what is left. Both starts are tried, with an older file and
    // with none.
    for_each_fault(
        context.files,
        [&] {
          delete_file(context.files, file);
          if (before) write_query_file(context.files, file, *before);
        },
        [&](FileSystem& files) { write_query_file(files, file, next); },
        [&](bool returned) {
          const std::optional<SavedQuery> now = found();
          // A save that returned must have left the new query. One that failed may leave either
          // state, but never a mixture or an unreadable file.
          EXPECT_TRUE(now == next || (!returned && now == before));
          // Saving again without faults must work, so nothing left over from the failed attempt
          // may stand in the way.
          write_query_file(context.files, file, next);
          EXPECT_EQ(found(), next);
        });
  }
}

}  // namespace
}  // namespace quarn
