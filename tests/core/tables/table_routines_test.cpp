/*
 * Checks the routines that work on table files, open tables, arrays and temporary names, partly by
 * direct calls and partly through interpreted statements. The fixture writes x.dbf with two
 * records before each test, and eval sees the variables that earlier execute calls left behind, so
 * the statements in a test depend on their order.
 */
#include "core/deduction_text.h"
#include "core/tables/table_files.h"
#include "core/tables/temp_names.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class TableRoutinesTest : public CoreTest {
 protected:
  TableRoutinesTest() { context.tables.write(file, make_table("NAME C(4), NO N(4)", {"a|1", "b|2"})); }

  void execute(std::string_view statements) { context.interpreter.execute(to_gbk(statements)); }

  const Path file = data_folder / "x.dbf";
};

TEST_F(TableRoutinesTest, TheAccessoryFileHidesTheTail) {
  // The tail lies behind the table's end mark and is read back together with it, as \x1Atail. Once
  // an accessory file exists it is read instead, even when it is empty, which is why the next read
  // gives nothing.
  append_to_file(context.files, file, "tail");
  EXPECT_EQ(fhreadaccessory(context, "x"), "\x1Atail");
  EXPECT_TRUE(fhwriteaccessory(context, "x", ""));
  EXPECT_EQ(contents(data_folder / "x.dbf.quarnacc"), "");
  EXPECT_EQ(fhreadaccessory(context, "x.dbf"), "");
  EXPECT_EQ(fhreadaccessory(context, "missing"), "");
  EXPECT_FALSE(fhwriteaccessory(context, "no/folder/x", "text"));
}

TEST_F(TableRoutinesTest, AMovedTableTakesOverTheAccessoryFileAndAFailedMoveDestroysNothing) {
  context.tables.write(data_folder / "y.dbf", make_table("M M", {"old"}), {.accessory = "kept"});
  EXPECT_FALSE(renamedbffpt(context, "missing", "y"));
  EXPECT_EQ(text_of(context.tables.read(data_folder / "y.dbf")), "old");
  // Renaming x to X.DBF names the same file in other letters and must succeed without losing it.
  // The move onto y then replaces y's rows but leaves its accessory text, which the copy to z
  // carries along.
  EXPECT_TRUE(renamedbffpt(context, "x", "X.DBF"));
  EXPECT_TRUE(renamedbffpt(context, "x", "y"));
  EXPECT_TRUE(copydbffpt(context, "y", "z"));
  EXPECT_EQ(text_of(context.tables.read(data_folder / "z.dbf")), "a|1; b|2");
  EXPECT_EQ(fhreadaccessory(context, "z"), "kept");
  EXPECT_FALSE(context.tables.exists(file));
}

TEST_F(TableRoutinesTest, RecordsAreAppendedInBulk) {
  // A number copies that record, here record 1 twice. An empty text adds blank records whose NO
  // counts up from the last argument, 9 and 10. Other text is a raw record: one deletion mark,
  // four characters of NAME and four of NO, nine in all.
  execute("=fhappenddata('x', 1, 2)\n=fhappenddata('x', '', 2, 9)\n=fhappenddata('x', '*c      3', 1)");
  // Record 99 does not exist and short has five characters instead of nine; the rows compared
  // below show that neither call added anything.
  EXPECT_THROW(fhappenddata(context, "x", 99, 1), Error);
  EXPECT_THROW(fhappenddata(context, "x", "short", 1), Error);
  EXPECT_EQ(text_of(context.tables.read(file)), "a|1; b|2; a|1; a|1; |9; |10; *c|3");
}

TEST_F(TableRoutinesTest, VersionsAndTypesInWords) {
  write_data_file("other", "\x31");
  write_data_file("empty", "");
  EXPECT_EQ(eval("dbffiletype('x.dbf')"), "标准格式");
  EXPECT_EQ(eval("dbffiletype('../data/other')"), "其它未知类型");
  EXPECT_EQ(eval("dbffiletype('../data/empty') + dbffiletype('missing')"), "");
  EXPECT_EQ(eval("valuetypecndtl('T') + valuetypecndtl('M')"), "日期时间型(T)(非法无效值)(M)");
}

TEST_F(TableRoutinesTest, FieldsAndRecordsOfOpenTables) {
  const auto result = [&](const std::string& body) {
    return context.interpreter.run(Program("use x alias t\n" + body)).display_text();
  };
  // The weights 1, 2 and 4 tell the three answers apart: 3 means that the first two fields exist
  // and pay does not.
  EXPECT_EQ(result("return fieldexist('no') + 2 * fieldexist('t.name') + 4 * fieldexist('pay', 't')"), "3");
  EXPECT_EQ(result("go 2\ns = savealias()\ngo 1\n=restorealias(s)\nreturn name"), "b   ");
  // Skipping 5 in a table of two records ends past the last one, and that end-of-file state must
  // be restored as well as a plain record number.
  EXPECT_EQ(result("skip 5\ns = savealias()\ngo 1\n=restorealias(s)\nreturn eof()"), "T");
  // The search looks at the first column and ignores case and trailing blanks, so f(1,2) is passed
  // over. The result is the element number counted along the rows: (3 - 1) * 4 + 1 = 9.
  EXPECT_EQ(result("dimension f(3,4)\nf(1,2) = 'XM'\nf(3,1) = 'XM'\nreturn fieldascan(f, 'xm  ')"), "9");
}

TEST_F(TableRoutinesTest, AnArraySnapshotNoticesAndUndoesChanges) {
  // Mode 1 takes the snapshot, 2 tells whether the array differs from it, and 3 puts it back.
  // Trailing blanks are no change, but the text '1' in place of the number 1 is, and the final sum
  // works because the number has returned.
  execute("dimension a(2)\na(1) = 'x'\na(2) = 1\n=cmpoldnewvar('a', 1)\na(1) = 'x  '");
  EXPECT_EQ(eval("cmpoldnewvar('a', 2)"), "F");
  execute("a(2) = '1'");
  EXPECT_EQ(eval("cmpoldnewvar('a', 2)"), "T");
  execute("=cmpoldnewvar('a', 3)");
  EXPECT_EQ(eval("a(2) + 1"), "2");
}

TEST_F(TableRoutinesTest, DeductionTexts) {
  const DeductionText both{"A", "100", "20"};
  EXPECT_EQ(parseduduct_exp("A#结果字段限额#100#次扣补推荐额#20"_gbk), both);
  EXPECT_EQ(parseduduct_exp(join_deduction_text(both)), both);
  // A part that the text lacks leaves its variable alone, so l keeps its value. The variable e is
  // both the input and the first output.
  execute("e = 'A#次扣补推荐额#20'\nl = 'untouched'\np = ''\n=parseduduct_exp(e, @e, @l, @p)");
  EXPECT_EQ(eval("e + '|' + l + '|' + p"), "A|untouched|20");
}

TEST_F(TableRoutinesTest, CleaningUpSparesUnregisteredHeldAndOtherListsNames) {
  const Table table = make_table("M M", {"memo"});
  const auto exists = [&](const std::string& name) { return context.tables.exists(context.tables.locate(name)); };
  const std::string in_memory = store_temp_table(context, table);
  const std::string on_disk = store_temp_table(context, table, TempName::FieldCopy);
  const std::string held = store_temp_table(context, table);
  const std::string unregistered = store_temp_table(context, table, TempName::Unregistered);
  EXPECT_THAT(in_memory, MatchesRegex("~[0-9A-Z]{9}\\.p"));
  EXPECT_THAT(on_disk, MatchesRegex("~_f~[0-9A-Z]{9}\\.p"));
  // Puts this table on disk, so that the clean-up has a real file to remove as well as a table in
  // memory.
  context.tables.materialize(context.tables.locate(on_disk));
  const FileLock lock = context.locks.acquire(program_folder / held, Access::Window);

  CleanUpList window_list;
  // While this hook is set, a new name goes to the window's list, so the clean-up of the general
  // list must not touch that table.
  context.temp_names.window_list = [&] { return &window_list; };
  const std::string of_window = store_temp_table(context, table);
  context.temp_names.window_list = {};
  deletelssjk2015list(context);

  // A locked table survives, and its name stays listed so that a later clean-up can still find it.
  EXPECT_THAT(context.temp_names.lssjk2015list, ElementsAre(held));
  EXPECT_FALSE(exists(in_memory));
  EXPECT_EQ(context.files.list(program_folder).size(), 0u);
  EXPECT_TRUE(exists(held) && exists(unregistered) && exists(of_window));
}

}  // namespace
}  // namespace quarn
