/*
 * Fills in the entries of the element settings, confirms them for a folder, and checks the
 * outcome, the messages and what is then stored. A confirmation can be applied, refused or applied
 * with a restart needed, and a refusal must leave settings and files as they were. The name code
 * table is followed through the same steps: names are learnt in a working copy, which is retired
 * into the data folder's table at the end of a run and refreshed from it at a start.
 */
#include "core/settings/element_settings.h"

#include "core/name_code_table.h"
#include "core/settings/settings_files.h"
#include "platform/files/file_operations.h"
#include "platform/files/named_values.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ElementSettings : public CoreTest {
 protected:
  // The settings must be filled in before entries_of reads them, so that a test starts from
  // entries that agree with the settings and changes just what it is about.
  ElementSettings() {
    settings.jbxx_recordname = "NAME";
    settings.jbxx_recordnamelen = 6;
    settings.jbxx_key = "ID";
    settings.jbxx_basicinput0 = 2;
    entries = entries_of(settings, program_folder);
  }
  // The draft is taken at the moment of the call, so tables and permissions have to be prepared
  // first. An empty folder means working without a data folder.
  SettingsOutcome confirm(const Path& folder) {
    return confirm_element_settings(context, draft_of_folder(context, folder), entries);
  }
  void learn_a_name() {
    context.tables.write(name_code_working_copy(context), make_table("名称 C(6), 代码 C(2)", {"张三丰|zs"}));
  }

  ElementEntries entries;
};

TEST(KeyRange, SplitsBehindTheCommonBeginning) {
  EXPECT_EQ(takexyz("PX0001", "PX9999 "), (KeyRange{"PX", "0001", "9999"}));
  // The common beginning may take in digits: the ends first differ at their fourth characters, 0
  // and 9, which leaves PX1 with 000 to 999. In the case above, a blank at the end of a key is
  // dropped, while the one below keeps the blanks within a key.
  EXPECT_EQ(takexyz("PX1000", "PX1999"), (KeyRange{"PX1", "000", "999"}));
  EXPECT_EQ(takexyz("P  1", "P999"), (KeyRange{"P", "  1", "999"}));
  EXPECT_EQ(takexyz("P1", "P1"), (KeyRange{"P1", "", ""}));
  EXPECT_EQ(takexyz("AB001", "CD999"), std::nullopt);
  EXPECT_EQ(takexyz("P11", "P1"), std::nullopt);
}

TEST_F(ElementSettings, AResizeKeepsTheNamesLearntInThisRunAndLastsBeyondTheExit) {
  learn_a_name();
  entries.code_count = 4;
  EXPECT_EQ(confirm(data_folder), SettingsOutcome::Applied);
  // The code is formed again from the name, not just given more room: two places held zs, four
  // have room for zsf.
  EXPECT_EQ(text_of(context.tables.read(name_code_working_copy(context))), "张三丰|zsf");
  // Retiring carries the working copy into the data folder's table, new width included, and then
  // deletes it.
  retire_name_code_working_copy(context);
  EXPECT_EQ(structure_of(context.tables.read(name_code_table(context))), "名称 C(6), 代码 C(4)");
  EXPECT_FALSE(context.tables.exists(name_code_working_copy(context)));
}

TEST_F(ElementSettings, TheOnlyCopyOfTheNameCodesIsNeverDeleted) {
  learn_a_name();
  // The first folder does not exist and so cannot take the table. The second is the program
  // folder, where the working copy itself is kept.
  for (const Path& folder : {data_folder / "gone", program_folder}) {
    settings.jbxx_dir = folder;
    retire_name_code_working_copy(context);
    EXPECT_TRUE(context.tables.exists(name_code_working_copy(context)));
  }
}

TEST_F(ElementSettings, AnotherFolderStartsAfreshAndLeavesTheUsersFilesAlone) {
  settings.jbxx_keyinputmacro = "old";
  // A leading tilde alone does not mark a file for deletion: this one goes, while ~notes.txt
  // stays.
  const Path temporary = write_data_file("~0A1B2C3D4.p", "");
  const Path users = write_data_file("~notes.txt", "");
  const Path other = data_folder / "new/folder";
  entries.key_field = "";
  entries.code_count = 8;
  EXPECT_EQ(confirm(other), SettingsOutcome::RestartNeeded);
  // The missing key field brings a message but no refusal, and the settings are still stored.
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("必须同时定义"), HasSubstr("请退出程序重新进入")));
  EXPECT_FALSE(file_exists(context.files, temporary));
  EXPECT_TRUE(file_exists(context.files, users));
  const DataFolderSettings stored = read_data_folder_settings(context.files, other).value();
  // The macro set for the old folder must not follow into the new one, and the code count entered
  // as 8 is stored as 6.
  EXPECT_EQ(stored.jbxx_keyinputmacro, "");
  EXPECT_EQ(stored.jbxx_basicinput0, 6);
}

// A save that fails after config.mem was written puts the old element settings back, and keeps what another program
// saved there meanwhile.
TEST_F(ElementSettings, ASettingsSaveThatFailsIsTakenBackAndKeepsAnotherProgramsChange) {
  ASSERT_TRUE(savepointermem(context));
  const Path config = data_folder / "config.mem";
  // Stands for another program's save: the file now has 30, while this program's memory still has
  // the earlier size.
  NamedValues saved_elsewhere = load_named_values(context.files, config);
  saved_elsewhere.set("jbxx_backfontsize", Value(30));
  save_named_values(context.files, config, saved_elsewhere);
  const Path pointer = program_folder / "pointer.mem";
  // A read-only pointer.mem lets config.mem be written and then makes the save fail.
  context.files.set_permissions(pointer, 0444);

  entries.key_field = "CODE";
  EXPECT_EQ(confirm(data_folder), SettingsOutcome::Refused);
  context.files.set_permissions(pointer, 0644);
  EXPECT_THAT(host.messages, ElementsAre("无法写入系统参数文件pointer.mem或config.mem\n取消保存"));
  const DataFolderSettings stored = read_data_folder_settings(context.files, data_folder).value();
  // The key goes back from CODE to ID, but the 30 stays in the file and is taken into memory too.
  // Putting back the whole earlier file would lose it.
  EXPECT_EQ(stored.jbxx_key + " " + std::to_string(stored.jbxx_backfontsize), "ID 30");
  EXPECT_EQ(settings.jbxx_key + " " + std::to_string(settings.jbxx_backfontsize), "ID 30");
}

TEST_F(ElementSettings, WithoutADataFolderTheProgramFolderServesAsOne) {
  settings.jbxx_dir = {};
  entries.caption = "职工"_gbk;
  entries.definitions_file = "defs.fztjjlj";
  EXPECT_EQ(confirm({}), SettingsOutcome::RestartNeeded);
  const DataFolderSettings stored = read_data_folder_settings(context.files, program_folder).value();
  EXPECT_EQ(stored.jbxx_basiccaption + stored.jbxx_recordname + stored.jbxx_key, "职工NAMEID"_gbk);
  EXPECT_EQ(definitions_file(context), program_folder / "defs.fztjjlj");
  // Here the table and its working copy are one file, so deleting the copy would delete the names
  // themselves.
  EXPECT_EQ(name_code_table(context), name_code_working_copy(context));
  EXPECT_EQ(structure_of(context.tables.read(name_code_table(context))), "名称 C(6), 代码 C(2)");
  EXPECT_FALSE(file_exists(context.files, data_folder / "config.mem"));
}

// While a data folder is in use its working copy takes the name of the program folder's own table, which must come
// back untouched, whether the user leaves the data folder or the folder is gone at a start.
TEST_F(ElementSettings, TheProgramFoldersNameCodesOutlastAStayInADataFolder) {
  for (const bool folder_left_in_the_dialog : {true, false}) {
    settings.jbxx_dir = {};
    // Without this, the second pass would find the names stored by the first and its first start
    // would not be empty.
    context.tables.remove(name_code_table(data_folder));
    learn_a_name();
    EXPECT_EQ(confirm(data_folder), SettingsOutcome::RestartNeeded);
    // The first start finds no table in the data folder, so the copy is empty; its names are then
    // retired there. The second start reads them back and leaves its copy in place, which the
    // program folder's own table must survive.
    for (int start = 0; start < 2; ++start) {
      refresh_name_code_working_copy(context);
      EXPECT_EQ(text_of(context.tables.read(name_code_working_copy(context))), start == 0 ? "" : "李四|ls");
      context.tables.write(name_code_working_copy(context), make_table("名称 C(6), 代码 C(2)", {"李四|ls"}));
      if (start == 0) retire_name_code_working_copy(context);
    }
    if (folder_left_in_the_dialog) {
      EXPECT_EQ(confirm({}), SettingsOutcome::RestartNeeded);
    } else {
      // Clearing the folder directly, with no confirmation, is the state of a start at which the
      // data folder is gone.
      settings.jbxx_dir = {};
    }
    refresh_name_code_working_copy(context);
    EXPECT_EQ(text_of(context.tables.read(name_code_table(context))), "张三丰|zs");
    EXPECT_EQ(text_of(context.tables.read(name_code_table(data_folder))), "李四|ls");
  }
}

// The widths of the element tables' fields are what the field boxes offer, and narrower ones are kept only when the
// user says so.
TEST_F(ElementSettings, AWidthNarrowerThanTheElementTablesIsStoredOnlyWhenTheUserSaysSo) {
  context.tables.write(data_folder / "pay.dbf", make_table("PAY N(8,2), ID C(9)"));
  EXPECT_EQ(structure_of(Table(text_fields_of_folder(context, data_folder))), "ID C(9)");
  // Once there are element tables, they alone decide the widths: ID gets 6, the wider of 4 and 6,
  // and no longer the 9 from pay.dbf. PAY is left out because it is not a character field.
  context.tables.write(data_folder / "a.ry", make_table("NAME C(8), ID C(4), PAY N(8,2)"));
  context.tables.write(data_folder / "b.ry", make_table("ID C(6)"));
  EXPECT_EQ(structure_of(Table(text_fields_of_folder(context, data_folder))), "NAME C(8), ID C(6)");

  // Name width 6 is below the 8 in a.ry, and key width 5 is below the 6 in b.ry. The ID field of
  // a.ry, with 4, would fit and is not mentioned.
  entries.name_width = 6;
  entries.key_width = 5;
  host.answers = {Answer::No};
  EXPECT_EQ(confirm(data_folder), SettingsOutcome::Refused);
  EXPECT_THAT(host.questions,
              ElementsAre("元素名称字段NAME的长度为6，小于元素数据表a.ry中该字段的长度8。\n"
                          "主键字段ID的长度为5，小于元素数据表b.ry中该字段的长度6。\n"
                          "按此长度新建的元素数据表放不下较长的名称或主键：已有较长的名称或主键时无法新建元素数据表，较"
                          "长的名称或主键也无法"
                          "追加到新的数据表中；追加到已有的数据表时按该表中字段的长度，放得下即可追加。\n"
                          "是否仍按此长度存储？(点“否”返回修改)"));
  EXPECT_EQ(host.last_question.default_answer, Answer::No);
  EXPECT_EQ(settings.jbxx_keylen, 0);
  EXPECT_FALSE(file_exists(context.files, data_folder / "config.mem"));

  host.answers = {Answer::Yes};
  EXPECT_EQ(confirm(data_folder), SettingsOutcome::Applied);
  EXPECT_EQ(settings.jbxx_keylen, 5);
  host.questions.clear();
  // Widths equal to the widest fields are not too narrow, so no question may come.
  entries.name_width = 8;
  entries.key_width = 6;
  EXPECT_EQ(confirm(data_folder), SettingsOutcome::Applied);
  EXPECT_THAT(host.questions, ElementsAre());
}

// Names and keys are texts: a field of another type in an element or deleted-element table cannot take them.
TEST_F(ElementSettings, ANameOrKeyFieldThatIsNotOfCharacterTypeIsRefused) {
  context.tables.write(data_folder / "a.ry", make_table("NAME C(6), ID C(6), PAY N(8,2)"));
  context.tables.write(data_folder / "a.del", make_table("NAME C(6), ID N(6)"));
  struct Case {
    const char* name_field;
    const char* key_field;
    const char* message;  // empty when the settings are stored
  };
  // The stored case has to come last: it empties the key setting, which the refused cases expect
  // to find still at ID. The first case also shows that field names match whatever their letter
  // case.
  const Case cases[] = {
      {"NAME", "id",
       "元素数据表a.del中的字段ID不是字符型字段，不能作主键字段：名称和主键值都是字符。\n"
       "请另选主键字段，或先把该数据表中的这一字段改为字符型"},
      {"PAY", "NAME",
       "元素数据表a.ry中的字段PAY不是字符型字段，不能作元素名称字段：名称和主键值都是字符。\n"
       "请另选元素名称字段，或先把该数据表中的这一字段改为字符型"},
      {"NAME", "", ""},
  };
  for (const Case& each : cases) {
    host.messages.clear();
    entries.name_field = each.name_field;
    entries.key_field = each.key_field;
    const bool refused = *each.message != 0;
    EXPECT_EQ(confirm(data_folder), refused ? SettingsOutcome::Refused : SettingsOutcome::Applied);
    EXPECT_EQ(settings.jbxx_key, refused ? "ID" : "");
    if (refused) {
      EXPECT_THAT(host.messages, ElementsAre(each.message));
    }
  }
}

TEST_F(ElementSettings, AFolderThatCannotBeMadeChangesNothing) {
  // The parent is an ordinary file, so no folder can be created beneath it.
  EXPECT_EQ(confirm(write_data_file("file", "") / "folder"), SettingsOutcome::Refused);
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("不能形成基本工作路径")));
  EXPECT_EQ(settings.jbxx_dir, data_folder);
}

}  // namespace
}  // namespace quarn
