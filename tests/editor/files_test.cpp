/*
 * Tests how the editor chooses, opens, creates and saves table files, and how locks and write
 * permission limit it. A typical test stores a table under data_folder, opens it as a Document,
 * changes a cell, saves, and reads the file back through context.tables, so the result is judged
 * by what is on disk. The host plays the user: replies are put into host.answers beforehand, and
 * host.messages piles up until a test clears it. Holds by other programs come from HeldElsewhere,
 * holds within this one from context.locks.
 */
#include "core/accessory/accessory_format.h"
#include "core/core.h"
#include "core/tables/temp_names.h"
#include "editor/files/new_tables.h"
#include "editor/files/saving.h"
#include "editor/files/table_choice.h"
#include "editor/input/cell_moves.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "core/files/file_tests.h"
#include "support/editor/editor_test.h"
#include "support/files/faulty_file_system.h"
#include "support/files/held_elsewhere.h"
#include "support/table/foreign_tables.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class EditorFilesTest : public EditorTest {
 protected:
  // Plays the save dialog: it ignores filter and title and replies with a path under data_folder.
  // A full path comes through unchanged, which the test of read-only tables uses to reach another
  // folder.
  AskFileName naming(std::string_view name) {
    return [file = data_folder / name](std::string_view, std::string_view) { return file; };
  }
  std::string structure(const std::optional<TableToOpen>& table) {
    return table ? structure_of(context.tables.read(table->file)) : "refused";
  }
};

// The row marked * is deleted and does not show. The saved order 2, 1, 0 is found again and puts
// the third record on top. The filter that hid this record is not kept, so after reopening it is
// the current row.
TEST_F(EditorFilesTest, WhatIsSavedIsFoundAgainInTheFilesOwnVersion) {
  for (const TableVersion version : {TableVersion::Standard, TableVersion::Version2, TableVersion::Dbase3}) {
    const Path file = data_folder / "a.dbf";
    context.tables.write(file, make_table("A N(2), B N(2), 注 M", {"1||x", "*2", "3||y"}), {version, ""});
    const std::uint8_t version_byte = context.tables.header(file).version_byte;
    Document& table = open(file);
    table.accessory.efx = {formula(FormulaTrigger::CurrentRecord, "B=A*2")};
    table.accessory.note = "note";
    table.column(0).width = 33;
    table.column(2).hidden = true;
    table.set_order({2, 1, 0});
    table.set_filter({FilterForm::Condition, RowSet(Rows{2})});
    ASSERT_TRUE(savefile(table, {}));
    close(table);

    Document& again = open(file);
    // No move follows the typed 4, so the save itself has to store the entry and run the formula:
    // A=4 gives B=8. The other row keeps B=0, as CurrentRecord formulas work on the edited row.
    enter_text(again, "4");
    ASSERT_TRUE(savefile(again, {}));
    EXPECT_EQ(shown(again), "4|8|y; 1|0|x");
    EXPECT_EQ(again.accessory.note, "note");
    EXPECT_EQ(again.column(0).width, 33);
    EXPECT_TRUE(again.column(2).hidden);
    EXPECT_FALSE(again.datachanged());
    EXPECT_EQ(context.tables.header(file).version_byte, version_byte);
    close(again);
  }
}

// Its memo file changes kind with it, and the old one goes.
TEST_F(EditorFilesTest, ADbase4TableIsSavedInTheStandardVersion) {
  // The first memo ends in byte 0x1A, which has to come through the conversion as text; the last
  // comparison checks it.
  const TableFileBytes old = dbase4_table({{"张三", std::string(600, 'm') + "\x1A"}, {"李四", "短"}}, 1024);
  write_file(context.files, data_folder / "t.dbf", old.table);
  write_file(context.files, data_folder / "t.dbt", old.memo);
  Document& table = open(data_folder / "t.dbf");
  ASSERT_TRUE(type(table, 1, "姓名", "王五"));
  ASSERT_TRUE(savefile(table, {}));
  // The first save converted the table; this one starts from the converted state, so it would fail
  // if the document still relied on the old memo file.
  ASSERT_TRUE(type(table, 1, "姓名", "赵六"));
  ASSERT_TRUE(savefile(table, {}));
  close(table);

  EXPECT_EQ(context.tables.header(data_folder / "t.dbf").version_byte, 0x30);
  EXPECT_TRUE(file_exists(context.files, data_folder / "t.fpt"));
  EXPECT_FALSE(file_exists(context.files, data_folder / "t.dbt"));
  EXPECT_EQ(text_of(context.tables.read(data_folder / "t.dbf")), "张三|" + std::string(600, 'm') + "\x1A; 赵六|短");
}

// Repeats one save with the fault placed one call later each round, until a save ends without
// meeting it. After each round the table and its accessory must both be old or both be new, and
// the document must count as changed exactly when the save reported failure.
TEST_F(EditorFilesTest, ASaveThatFailsAtAnyCallSaysSoAndStaysChanged) {
  const Path file = data_folder / "a.dbf";
  // The document gets its own core over the faulty file system. The fixture's context keeps using
  // the file system underneath, so preparing and checking the files does not meet the fault.
  FaultyFileSystem faulty(context.files);
  Core core(faulty, host, context.folders);
  Engine own_engine(core.context());
  OpenDocuments own_documents(own_engine);
  int failures = 0;
  // Before the first round no fault can have happened, hence the separate test for call 1.
  // Afterwards the loop ends with the first round whose fault was not reached.
  for (int call = 1; call == 1 || faulty.fault_happened(); ++call) {
    faulty.heal();
    store("a.dbf", make_table("注 M", {"old"}), {.note = "old"});
    auto table = open_document(own_documents, {file});
    table->accessory.note = "new";
    enter_text(*table, "new");
    host.messages.clear();
    host.log.clear();
    // Set after opening and typing, so that the fault meets the save and not the preparation.
    faulty.fault_at(call, Fault::Fail);
    const bool saved = savefile(*table, {});
    EXPECT_EQ(table->datachanged(), !saved) << call;
    table.reset();

    const std::string expected = saved ? "new" : "old";
    EXPECT_EQ(text_of(context.tables.read(file)), expected) << call;
    EXPECT_EQ(loadformula(context.tables.read_accessory(file)).accessory.note, expected) << call;
    if (saved) continue;
    ++failures;
    EXPECT_THAT(host.messages, ElementsAre(HasSubstr("未能存储"))) << call;
    EXPECT_THAT(host.log, IsEmpty()) << call;
  }
  // Without this the test could pass on nothing: if no fault reached the save, the loop would end
  // after one round.
  EXPECT_GT(failures, 10);
}

// A new table lives under a temporary name and counts as unchanged. A refused save must leave the
// document on that file; a successful one adds .dbf to the name, removes the temporary file and
// holds the new one.
TEST_F(EditorFilesTest, ANewTableTakesItsNameOnlyWhenItIsSaved) {
  const Path temporary = new_plain_table(context, 1).file;
  Document& table = open(temporary);
  EXPECT_TRUE(table.accessory.recordisjustadded);
  EXPECT_FALSE(table.datachanged());
  enter_text(table, "x");
  EXPECT_FALSE(savefile(table, naming("a.ry")));
  EXPECT_FALSE(savefile(table, naming("missing/a")));
  EXPECT_EQ(table.file.editpredbf, temporary);

  store("a.dbf", make_table("A L"));
  host.answers = {Answer::Yes};
  EXPECT_TRUE(savefile(table, naming("a")));
  EXPECT_EQ(table.file.editpredbf, data_folder / "a.dbf");
  EXPECT_FALSE(context.tables.exists(temporary));
  EXPECT_FALSE(context.locks.available(data_folder / "a.dbf", Access::Shared));
}

// Two causes with two outcomes: while a lock denies the file, a copy under another name is opened;
// when write permission is missing, the file itself opens read-only.
TEST_F(EditorFilesTest, TablesThatCannotBeWrittenOpenReadOnlyOrAsACopy) {
  const Path file = store("a.dbf", make_table("A N(1)", {"1"}));
  FileLock reader = context.locks.acquire(file, Access::Shared);
  const TableToOpen copy = choose_table_file(context, file.text()).table.value();
  EXPECT_THAT(to_utf8(copy.file.name()), StartsWith("~a.dbf(只读方式)"));
  EXPECT_EQ(shown(open(copy.file)), "1");
  reader.release();

  context.files.set_permissions(file, 0444);
  const TableToOpen itself = choose_table_file(context, file.text()).table.value();
  EXPECT_TRUE(admit_table(documents, itself));
  // The first message dates from choosing the copy above, as the list was not cleared in between;
  // the second belongs to the file without write permission.
  EXPECT_THAT(host.messages, ElementsAre(StartsWith("只能以只读方式打开一个副本文件:"), HasSubstr("无法保存")));
  EXPECT_TRUE(open(itself.file).file.fileisreadonly);

  const Path text = write_data_file("b.dbf", "no table");
  EXPECT_THAT(choose_table_file(context, text.text()).file_properties, Not(IsEmpty()));
}

TEST_F(EditorFilesTest, ATableThatAnotherUserHasOpenOpensAsACopyThatIsSavedOnlyElsewhere) {
  const Path file = store("奖金.dbf", make_table("A N(1), 注 M", {"1|x"}));
  HeldElsewhere first_user(file, Access::Window);
  EXPECT_TRUE(testfilereadonly(context, file));
  const TableToOpen copy = choose_table_file(context, file.text()).table.value();
  EXPECT_THAT(host.messages, ElementsAre("只能以只读方式打开一个副本文件:" + to_utf8(file.text())));
  EXPECT_EQ(to_utf8(copy.origin), to_utf8(file.text()) + "(只读方式)\n文件类型:标准格式\n");
  ASSERT_TRUE(admit_table(documents, copy));
  Document& table = open(copy.file);
  EXPECT_EQ(shown(table), "1|x");
  enter_text(table, "2");
  host.messages.clear();
  EXPECT_FALSE(savefile(table, naming(to_gbk("奖金.dbf"))));
  EXPECT_THAT(host.messages, ElementsAre(StartsWith("无法被存储为文件名" + to_utf8(file.text()))));
  ASSERT_TRUE(savefile(table, naming(to_gbk("奖金2"))));
  // The open document holds its new file, so the read is given the document's own editfp2.
  EXPECT_EQ(text_of(context.tables.read(data_folder / to_gbk("奖金2.dbf"), &table.file.editfp2)), "2|x");
  first_user.release();
  EXPECT_EQ(text_of(context.tables.read(file)), "1|x");
}

// What another user's program holds is told as such: a table kept from every reader is in use, and the partner of an
// element table that another program shows may not be opened beside it, as in one program.
TEST_F(EditorFilesTest, WhatAnotherProgramHoldsIsToldAsInUse) {
  const Path file = store("a.dbf", make_table("A N(1)", {"1"}));
  {
    HeldElsewhere running(file, Access::Exclusive);
    const ChosenTable chosen = choose_table_file(context, file.text());
    EXPECT_FALSE(chosen.table);
    EXPECT_THAT(to_utf8(chosen.file_properties), AllOf(HasSubstr("**也可能是其它类型的文件"), HasSubstr("文件正在使用中")));
  }
  EXPECT_THAT(to_utf8(choose_table_file(context, write_data_file("b.dbf", "no table").text()).file_properties),
              Not(HasSubstr("文件正在使用中")));

  const Path elements = store("人员.ry", make_table("编号 C(4), 姓名 C(8)", {"0001|张三"}));
  const Path deleted = store("人员.del", make_table("编号 C(4), 姓名 C(8)"));
  // The hold lies on the partner with the same stem, not on the table being opened. Once it is
  // released the same call succeeds, so nothing else caused the refusal.
  HeldElsewhere other_user(deleted, Access::Window);
  host.messages.clear();
  EXPECT_FALSE(admit_table(documents, choose_table_file(context, elements.text()).table.value()));
  EXPECT_THAT(host.messages, ElementsAre("对不起,目前不能同时打开其删除人员表"));
  other_user.release();
  EXPECT_TRUE(admit_table(documents, choose_table_file(context, elements.text()).table.value()));
}

TEST_F(EditorFilesTest, AWindowSavesItsTableWhenNobodyIsReadingIt) {
  const Path file = store("a.dbf", make_table("A N(1), 注 M", {"1|x"}));
  Document& table = open(file);
  enter_text(table, "2");
  {
    // Even a shared hold stops the save. The entry then stays in the document and the file keeps
    // its old contents until the reader has gone.
    HeldElsewhere reader(file, Access::Shared);
    EXPECT_FALSE(savefile(table, {}));
    EXPECT_THAT(host.messages, ElementsAre(HasSubstr("未能存储")));
    EXPECT_TRUE(table.datachanged());
  }
  EXPECT_EQ(text_of(context.tables.read(file, &table.file.editfp2)), "1|x");
  ASSERT_TRUE(savefile(table, {}));
  EXPECT_EQ(text_of(context.tables.read(file, &table.file.editfp2)), "2|x");
  // The document keeps its hold after the save: it shuts out a second window but admits readers.
  // The last line checks the latter by construction alone, since HeldElsewhere throws when it
  // cannot get its hold.
  EXPECT_THROW(HeldElsewhere(file, Access::Window), std::runtime_error);
  HeldElsewhere second_user(file, Access::Shared);
}

TEST_F(EditorFilesTest, AReadOnlyTableIsSavedOnlyUnderANewName) {
  use_element_fields();
  for (const std::string name : {"a.dbf", "a.ry"}) {
    const Path file = store(name, make_table("姓名 C(8), 编号 C(6), 工资 N(6)", {"张三|1|100"}));
    context.files.set_permissions(file, 0444);
    Document& table = open(file);
    ASSERT_TRUE(table.file.fileisreadonly);
    enter_text(table, to_gbk("李四"));
    // The name offered here is free to use, so the refusal shows that savefile does not turn to
    // the dialog for a read-only table.
    EXPECT_FALSE(savefile(table, naming("unasked"))) << name;
    host.answers = {Answer::Yes};
    EXPECT_FALSE(save_changes(table, naming(name))) << name;
    // Beside the element table, its copy would repeat every key.
    const std::string copy = file.stem() + "2." + file.extension();
    const bool elements = file.has_extension("ry");
    if (elements) {
      // Both files would hold key 1, so the copy is refused in the same folder and has to go to
      // another one.
      host.messages.clear();
      EXPECT_FALSE(save_changes(table, naming(copy)));
      EXPECT_THAT(host.messages, testing::ElementsAre(HasSubstr("<<a.ry>>.张三:1 == <<a2.ry>>.李四:1")));
      context.files.create_folders(data_folder / "copy");
    }
    const Path target = elements ? data_folder / "copy" / copy : data_folder / copy;
    EXPECT_TRUE(save_changes(table, naming(target.text()))) << name;
    EXPECT_EQ(table.file.editpredbf, target);
    EXPECT_FALSE(table.file.fileisreadonly);
    EXPECT_FALSE(context.locks.available(target, Access::Shared));
    EXPECT_EQ(text_of(context.tables.read(file)), "张三|1|100");
    EXPECT_EQ(text_of(context.tables.read(target, &table.file.editfp2)), "李四|1|100");
  }
  EXPECT_TRUE(context.tables.exists(data_folder / "copy" / "a2.del"));
}

// Saved under a new name, a table of deleted elements becomes an ordinary one: the dialog proposes
// *.dbf, the name b turns into b.dbf, and no b.ry or b.del appears beside it.
TEST_F(EditorFilesTest, AReadOnlyTableOfDeletedElementsIsSavedAsAnOrdinaryTable) {
  use_element_fields();
  store("a.ry", make_table("姓名 C(8), 编号 C(6)", {"张三|1"}));
  const Path file = store("a.del", make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6)", {"||李四|2"}));
  context.files.set_permissions(file, 0444);
  Document& table = open(file);
  ASSERT_TRUE(table.file.fileisreadonly);
  enter_text(table, "x");
  std::string asked;
  const AskFileName ask = [&](std::string_view filter, std::string_view title) {
    asked = std::string(title) + " " + std::string(filter);
    return data_folder / "b";
  };
  EXPECT_TRUE(save_changes(table, ask));
  EXPECT_EQ(asked, "另存为数据表文件 数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk);
  EXPECT_EQ(table.file.editpredbf, data_folder / "b.dbf");
  EXPECT_FALSE(table.kind.dbfisryjbxx);
  EXPECT_EQ(text_of(context.tables.read(data_folder / "b.dbf", &table.file.editfp2)), "x||李四|2");
  EXPECT_FALSE(context.tables.exists(data_folder / "b.ry"));
  EXPECT_FALSE(context.tables.exists(data_folder / "b.del"));
}

// Temporary tables come from three sources here: a copy of a locked file, output to a new table,
// and a record set. Outside a script run each goes when its document closes; during one it stays
// until the run's list is cleaned up.
TEST_F(EditorFilesTest, ATemporaryTableGoesWithItsEditorUnlessTheRunMayStillNameIt) {
  const Path file = store("a.dbf", make_table("A N(1)", {"1"}));
  const Table records = make_table("B N(1)", {"2"});
  FileLock reader = context.locks.acquire(file, Access::Shared);
  std::vector<Document*> temporary{&open(choose_table_file(context, file.text()).table.value().file)};
  reader.release();
  temporary.push_back(&open(outtoanewactivedbf(open(file), EmptyColumns::Keep).value().file));
  temporary.push_back(&open(choose_record_set(context, records, "<<a>>").file));
  EXPECT_EQ(context.tables.memory_tables().size(), 3);
  for (Document* document : temporary) close(*document);
  EXPECT_THAT(context.tables.memory_tables(), IsEmpty());

  CleanUpList run_names;
  context.temp_names.window_list = [&] { return &run_names; };
  context.script_run = ScriptRun::Execution;
  const Path result = choose_record_set(context, records, "<<a>>").file;
  close(open(result));
  EXPECT_EQ(text_of(context.tables.read(result)), "2");
  clean_up(context, run_names);
  EXPECT_FALSE(context.tables.exists(result));
}

// The list holds quoted names separated by commas. An entry that is not open does not block; one
// that is open does until it is closed.
TEST_F(EditorFilesTest, AnExcludedTableMustBeClosedFirst) {
  const Path other = store("other.dbf", make_table("A L"));
  const Path file =
      store("a.dbf", make_table("A L"),
            {.options = {.exclusion_list = "\"missing\", \"" + other.text() + '"', .lists_stored = true}});
  Document& blocking = open(other);
  EXPECT_EQ(open_document(documents, {file}), nullptr);
  EXPECT_THAT(host.messages, ElementsAre("打开此文件之前请先关闭文件\n" + other.native()));
  close(blocking);
  EXPECT_NE(open_document(documents, {file}), nullptr);
}

// Both groups last ran on 1 March, and the clock stands at 15 March, as the new last_run shows.
// The monthly group is not due and asks nothing. The daily one gets its Yes and turns 1 and 7 into
// 2 and 8, from which B becomes 4 and 16. The deleted 5 is not counted, so A>2 finds one record.
TEST_F(EditorFilesTest, OpeningOffersDueGroupsAndCountsConditions) {
  const auto group = [](RunPeriod period, const char* items) {
    return FormulaGroup{FormulaTrigger::Manual, period, "2024.03.01 08:00:00", items};
  };
  host.answers = {Answer::Yes};
  Document& table = open("A N(2), B N(2)", {"1", "*5", "7"},
                         {.efx = {group(RunPeriod::Monthly, "A=0"), group(RunPeriod::Daily, "A=A+1"),
                                  formula(FormulaTrigger::CurrentRecord, "B=A*2")},
                          .econdix = {{.condition = "A>2", .count_on_open = true}}});
  EXPECT_THAT(host.questions, ElementsAre("请示公式: A=A+1\n 已经设置为按时提醒状态，现是否运行?"));
  EXPECT_THAT(host.messages, ElementsAre("条件:A>2\n查找出         1个记录符合条件"));
  EXPECT_EQ(shown(table), "2|4; 8|16");
  EXPECT_EQ(table.accessory.efx[1].last_run, "2024.03.15 09:30:00");
  EXPECT_TRUE(table.datachanged());
}

// The first case shows what is forgiven: empty entries at either end, a tab inside a name,
// lower-case types, blanks in a width and a width on a date. Refused are a blank line between
// fields, a C field without a width, decimals that leave no room for a digit, and names that
// differ in case alone.
TEST_F(EditorFilesTest, StructureStrings) {
  const std::pair<const char*, const char*> cases[] = {
      {",姓\t名 c(8)\r\n金额 N( 10, 2),D D(8),T T,M M,L L,,", "姓名 C(8), 金额 N(10,2), D D, T T, M M, L L"},
      {"A C(1)\r\n\r\nB C(1)", "refused"},
      {"A C(255)", "refused"},
      {"A N(2,2)", "refused"},
      {"A C", "refused"},
      {"A L,a L", "refused"},
      {"1A L", "refused"},
      {"", "refused"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(structure(createdbffilewithstring(context, to_gbk(text))), expected) << text;
  }
}

TEST_F(EditorFilesTest, KindsOfNewTable) {
  use_element_fields();
  EXPECT_EQ(structure(new_supplement_table(context)), "姓名 C(8), 应处理额 N(18,2), 编号 C(6)");
  EXPECT_EQ(structure(new_plain_table(context, 2)), "未命名1 C(64), 未命名2 C(64)");

  const TableTemplate model{"t", "A N(1),B L\x01" + saveformula({.note = "note"})};
  Document& table = open(new_table_from_template(context, model).value().file);
  EXPECT_EQ(open(new_table_like(table, WithAccessory::Yes).value().file).accessory.note, "note");
  enter_text(table, "1");
  EXPECT_EQ(structure(outtoanewactivedbf(table, EmptyColumns::Drop)), "A N(1)");
  // With a column marked, the new table takes that column and leaves out the others.
  table.marks.markroworcolumn = MarkMode::Columns;
  table.column(1).mark = ColumnMark::Whole;
  host.answers = {Answer::Yes};
  EXPECT_EQ(structure(new_table_like(table, WithAccessory::No)), "B L");
}

}  // namespace
}  // namespace quarn
