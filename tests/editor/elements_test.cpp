/*
 * Checks how element tables (*.ry) and their deleted-element partners (*.del) are opened, saved
 * and added to. A save may span several files and windows: deleted rows go to the partner, and
 * windows flagged as having traded rows are saved with the one that was asked for. Adding goes
 * through addjbry, which yields an ElementAdding that proposes a key, checks it against the
 * folder's tables and appends the row. The tests compare stored texts, messages and the changed
 * state of the windows, also when file calls fail or another program holds a table or the folder.
 */
#include "core/files/path_texts.h"
#include "editor/elements/element_adding.h"
#include "editor/elements/element_saving.h"
#include "editor/files/new_tables.h"
#include "editor/files/opening.h"
#include "editor/files/table_choice.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/row_insertion.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_system.h"
#include "platform/table/table_file.h"
#include "platform/table/table_store.h"
#include "support/editor/editor_test.h"
#include "support/files/faulty_file_system.h"
#include "support/files/held_elsewhere.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The tests share one data folder and one host, whose messages and prepared answers carry over
// from step to step. That is why many steps clear the messages first, so that a check sees those
// of one action only.
class ElementsTest : public EditorTest {
 protected:
  ElementsTest() { use_element_fields(); }

  // A row may give fewer values than there are fields: 张三|1 is stored with an empty memo and reads
  // back as 张三|1|.
  Path store_elements(std::string_view name, const std::vector<std::string>& rows) {
    return store(name, make_table("姓名 C(8), 编号 C(6), 注 M", rows));
  }
  std::string stored(std::string_view name) { return text_of(context.tables.read(data_folder / name)); }
  // What pasting cut rows does: they are added to the target and leave the source without being deleted elements.
  static void cut_into(Document& source, Row record, Document& target) {
    // The row is appended after the target's last record. A failed assertion here ends only this
    // helper, and the calling test goes on.
    ASSERT_NE(apprecordsautocompute(target, source.table().pick(std::vector{record}), target.table().row_count()),
              kNoRow);
    source.delete_records(std::vector{record}, Deletion::MovedAway);
    // Both windows need the flag, as it makes a save of either take the other along.
    source.edit.jbxxrychanged = target.edit.jbxxrychanged = true;
  }
  // As the next program finds them, while the editors still hold their tables.
  std::string found(const std::vector<std::string_view>& names) {
    std::string files;
    for (const std::string_view name : names) {
      // A fresh TableFile on the plain file system stands for the next program; opening it also
      // settles a save that was cut short. The files must therefore be looked at through it and
      // not through the editor's own tables.
      const TableFile file(context.files, data_folder / name);
      // A missing file reads as none, while an existing table without rows gives an empty text, so
      // the two can be told apart.
      files += std::string(files.empty() ? "" : " / ") + (file.exists() ? text_of(file.read()) : "none");
    }
    return files;
  }
  // Sets automatic keys to run from PX001 to PX2000; last is the key that was given out most
  // recently.
  void use_key_range(const char* last) {
    settings.jbxx_autocreatekey = true;
    settings.jbxx_keyvalueprefix = "PX";
    settings.jbxx_keyvaluemin = "001";
    settings.jbxx_keyvaluemax = "2000";
    settings.jbxx_keynewvalue = last;
  }
};

TEST_F(ElementsTest, DeletedElementsMoveToThePartnerTableAndBack) {
  Document& elements = open(store_elements("x.ry", {"张三|1|a", "李四|2|b", "无键||c"}));
  deletecurrentrecord(elements);
  // The row without a key is dropped by this save and does not reach the partner. Saving again
  // must not move the deleted element a second time.
  ASSERT_TRUE(savefile(elements, {}));
  ASSERT_TRUE(savefile(elements, {}));
  // While x.ry is open its partner may not be opened, because a save of x.ry writes to both.
  EXPECT_FALSE(admit_table(documents, {data_folder / "x.del"}));
  close(elements);
  EXPECT_EQ(stored("x.ry"), "李四|2|b");
  EXPECT_EQ(stored("x.del"), "2024.03.15 09:30:00||张三|1|a");

  ASSERT_TRUE(admit_table(documents, {data_folder / "x.del"}));
  Document& deleted = open(data_folder / "x.del");
  // Deleting a row of the .del table moves it back: it is appended to the end of x.ry without its
  // deletion time and reason.
  deletecurrentrecord(deleted);
  host.answers = {Answer::No};
  ASSERT_TRUE(savefile(deleted, {}));
  close(deleted);
  EXPECT_EQ(stored("x.ry"), "李四|2|b; 张三|1|a");
  EXPECT_EQ(stored("x.del"), "");
}

// The table, its memo and accessory files and its partner change as one set: whatever call fails, or wherever the
// power is cut, the next program finds all old or all new, so that a moved element is neither lost nor in both. This
// holds too when the partner is still to be made.
TEST_F(ElementsTest, ASaveCutShortAtAnyCallLeavesBothTablesOldOrBothNew) {
  // Only the editor under test works on the faulty files. Setup checks and the reading afterwards
  // use the plain context, so a planned fault cannot spoil them.
  FaultyCore faulty(context);
  Engine faulty_engine(faulty.context());
  OpenDocuments faulty_documents(faulty_engine);
  std::unique_ptr<Document> elements;
  // As the next program finds them, while the editor still holds its table.
  const auto found = [&] {
    const auto records = [&](std::string_view name) {
      const TableFile file(context.files, data_folder / name);
      return file.exists() ? text_of(file.read()) : "none";
    };
    const std::string note = TableFile(context.files, data_folder / "x.ry").accessory().value_or("");
    // The note tells whether the accessory file is old or new, which the records alone cannot
    // show.
    const std::string kind = note.find("new note") != std::string::npos ? " new " : " old ";
    return records("x.ry") + kind + records("x.del");
  };
  const std::string moved = "2024.03.15 09:30:00||张三|1|a";
  // A partner that must first be made is a case of its own: after a failed save it must not exist
  // at all, so the old state then ends in none.
  for (const bool partner_exists : {true, false}) {
    SCOPED_TRACE(partner_exists ? "with x.del" : "without x.del");
    const std::string before = "张三|1|a; 李四|2|b old " + std::string(partner_exists ? "||王五|3|c" : "none");
    const std::string after = "李四|2|new new " + std::string(partner_exists ? "||王五|3|c; " : "") + moved;
    // The three functions prepare the files and window, make the one save that is disturbed, and
    // check what is left. The last is told whether the save returned or was cut off.
    for_each_fault(
        faulty.files,
        [&] {
          // The old window has to go first, since it still holds the table that is about to be
          // rewritten.
          elements.reset();
          context.tables.remove(data_folder / "x.del");
          store("x.ry", make_table("姓名 C(8), 编号 C(6), 注 M", {"张三|1|a", "李四|2|b"}), {.note = "old note"});
          if (partner_exists) {
            store("x.del", make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6), 注 M", {"||王五|3|c"}));
          }
          elements = open_document(faulty_documents, {data_folder / "x.ry"});
          // The changes touch the accessory file, the memo, the records and the partner, so that
          // every kind of file in the set has something to lose.
          elements->accessory.note = "new note";
          ASSERT_TRUE(type(*elements, 1, "注", "new"));
          // Typing left the cell in record 1, and the deletion takes the current record, so the
          // cell must go back to record 0.
          ASSERT_TRUE(move(*elements, 0, "姓名"));
          deletecurrentrecord(*elements);
          host.messages.clear();
          host.log.clear();
        },
        [&] { savefile(*elements, {}); },
        [&](bool returned) {
          const bool saved = !elements->datachanged();
          const std::string files = found();
          EXPECT_THAT(files, testing::AnyOf(before, after));
          // This holds in one direction only: when the power is cut after the files have turned
          // new, the window may still count as changed.
          EXPECT_TRUE(!saved || files == after);
          // A save that returns without success must have put everything back and said so once;
          // after a power cut no message can be expected.
          if (returned && !saved) {
            EXPECT_EQ(files, before);
            EXPECT_THAT(host.messages, ElementsAre(HasSubstr("未能存储")));
          }
          // Both files are logged exactly when the window counts as saved, so a failed save leaves
          // no entry for either.
          EXPECT_EQ(host.log.find("x.ry") != std::string::npos, saved);
          EXPECT_EQ(host.log.find("x.del") != std::string::npos, saved);

          // The same window must be able to save again after any fault. If the files were already
          // new, this must not add the moved element to x.del a second time.
          ASSERT_TRUE(savefile(*elements, {}));
          EXPECT_EQ(found(), after);
        });
  }
}

// An element cut from one table into another is in exactly one of them whatever call of the save fails and wherever
// the power is cut, and both windows are saved or neither is. Deleted elements of both move to their partners.
TEST_F(ElementsTest, ElementsCutIntoAnotherTableAreInOneOfThemWhateverHappensToTheSave) {
  FaultyCore faulty(context);
  Engine faulty_engine(faulty.context());
  OpenDocuments faulty_documents(faulty_engine);
  std::unique_ptr<Document> from;
  std::unique_ptr<Document> to;
  // The order of this list is the order of the texts in before and after, parted by slashes; the
  // empty y.del gives the empty last part of before.
  const std::vector<std::string_view> files{"x.ry", "x.del", "y.ry", "y.del"};
  int runs = 0;
  const std::string before = "张三|1|a; 李四|2|b; 钱七|5|e / ||王五|3|c / 赵六|4|d / ";
  const std::string after =
      "钱七|5|e / ||王五|3|c; 2024.03.15 09:30:00||李四|2|b / 张三|1|a / 2024.03.15 09:30:00||赵六|4|d";
  for_each_fault(
      faulty.files,
      [&] {
        from.reset();
        to.reset();
        store("x.ry", make_table("姓名 C(8), 编号 C(6), 注 M", {"张三|1|a", "李四|2|b", "钱七|5|e"}));
        store("x.del", make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6), 注 M", {"||王五|3|c"}));
        store("y.ry", make_table("姓名 C(8), 编号 C(6), 注 M", {"赵六|4|d"}));
        store("y.del", make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6), 注 M", {}));
        from = open_document(faulty_documents, {data_folder / "x.ry"});
        to = open_document(faulty_documents, {data_folder / "y.ry"});
        // Key 1 goes from x to y, then key 4 of y and key 2 of x are deleted. Deleting does not
        // renumber the records of an open table, so record 1 of x is still key 2 after record 0
        // has left.
        cut_into(*from, 0, *to);
        to->delete_records(std::vector<Row>{0});
        from->delete_records(std::vector<Row>{1});
        host.messages.clear();
        host.log.clear();
      },
      [&] { savefile(*from, {}); },
      [&](bool returned) {
        const bool saved = !from->datachanged();
        // Whichever table the next program opens first settles them all.
        if (++runs % 2 == 0) {
          // Creating the object is the whole step, as opening the file completes or undoes the
          // save. Every second run begins with y.del, the others with x.ry, the first name in the
          // list.
          const TableFile settles(context.files, data_folder / "y.del");
        }
        const std::string now = found(files);
        EXPECT_THAT(now, testing::AnyOf(before, after));
        // The second window must end in the same state as the first, its flag included, or a later
        // save would take only half of the move.
        EXPECT_EQ(to->datachanged(), !saved);
        EXPECT_EQ(to->edit.jbxxrychanged, !saved);
        EXPECT_TRUE(!saved || now == after);
        if (returned && !saved) {
          EXPECT_EQ(now, before);
          EXPECT_THAT(host.messages, ElementsAre(HasSubstr("未能存储")));
        }
        for (const std::string_view name : files) {
          EXPECT_EQ(host.log.find(std::string(name)) != std::string::npos, saved) << name;
        }

        ASSERT_TRUE(savefile(*from, {}));
        EXPECT_EQ(found(files), after);
        EXPECT_FALSE(to->datachanged());
      });
}

// A window whose name is not given is left out of the set and stays changed; one whose table cannot be read or written
// stops the whole save, with one message that names it.
TEST_F(ElementsTest, TheOtherWindowsOfASaveAreLeftOutOrStopItAll) {
  enum class Other { Unnamed, DamagedPartner, ReadOnly };
  // An empty path stands for a user who gives no name.
  const auto no_name = [](std::string_view, std::string_view) { return Path(); };
  for (const Other other : {Other::Unnamed, Other::DamagedPartner, Other::ReadOnly}) {
    SCOPED_TRACE(static_cast<int>(other));
    store_elements("x.ry", {"张三|1|a", "李四|2|b"});
    context.tables.remove(data_folder / "x.del");
    Document& from = open(data_folder / "x.ry");
    // A new table that has not been named yet lies in the program folder as ~new.ry, and saving it
    // asks for a name.
    const Path other_table = other == Other::Unnamed ? program_folder / "~new.ry" : data_folder / "y.ry";
    context.tables.write(other_table, make_table("姓名 C(8), 编号 C(6), 注 M", {}));
    if (other == Other::DamagedPartner) write_file(context.files, data_folder / "y.del", "not a table");
    Document& to = open(other_table);
    // The file is locked against writing only after it was opened, so the window itself is an
    // ordinary one and the save is the first to fail.
    if (other == Other::ReadOnly) context.files.set_permissions(other_table, 0444);
    cut_into(from, 0, to);
    // The row just cut into the other table is deleted there, so saving that table also needs its
    // partner y.del; this is how the damaged partner comes into play.
    to.delete_records(std::vector<Row>{0});
    host.messages.clear();
    const bool saved = other == Other::Unnamed;
    EXPECT_EQ(savefile(from, no_name), saved);
    EXPECT_EQ(from.datachanged(), !saved);
    // The other window stays changed in all three cases: it was left out, or the whole save was
    // stopped.
    EXPECT_TRUE(to.datachanged());
    EXPECT_TRUE(to.edit.jbxxrychanged);
    if (saved) {
      EXPECT_THAT(host.messages, testing::IsEmpty());
    } else {
      // The message names the window's table even when its partner is the file that cannot be
      // read.
      EXPECT_THAT(host.messages, ElementsAre(HasSubstr("文件" + other_table.text() + "因某种错误原因")));
    }
    close(to);
    close(from);
    // When the unnamed window is left out, x.ry is saved without the cut row, which then exists in
    // that window alone.
    EXPECT_EQ(stored("x.ry"), saved ? "李四|2|b" : "张三|1|a; 李四|2|b");
    if (other != Other::Unnamed) {
      EXPECT_EQ(stored("y.ry"), "");
    }
    // The permission is given back before the table is removed, so the next case starts with an
    // ordinary file.
    if (other == Other::ReadOnly) context.files.set_permissions(other_table, 0644);
    context.tables.remove(other_table);
    context.tables.remove(data_folder / "y.del");
  }
}

TEST_F(ElementsTest, ANewElementTableIsSavedWithItsPartner) {
  const auto naming = [&](std::string_view name) {
    // The path is copied into the returned function, so it stays valid after naming has returned.
    return [file = data_folder / name](std::string_view, std::string_view) { return file; };
  };
  for (const bool deleting : {false, true}) {
    context.tables.remove(data_folder / "y.ry");
    context.tables.remove(data_folder / "y.del");
    const Path fresh = program_folder / "~new.ry";
    context.tables.write(fresh, make_table("姓名 C(8), 编号 C(6)", {"张三|1", "李四|2"}));
    Document& table = open(fresh);
    if (deleting) deletecurrentrecord(table);
    ASSERT_TRUE(savefile(table, naming("y.ry")));
    // The window now belongs to the named file, and the temporary one is gone.
    EXPECT_EQ(table.file.editpredbf, data_folder / "y.ry");
    EXPECT_FALSE(context.tables.exists(fresh));
    EXPECT_FALSE(admit_table(documents, {data_folder / "y.del"}));
    close(table);
    EXPECT_EQ(stored("y.ry"), deleting ? "李四|2" : "张三|1; 李四|2");
    EXPECT_EQ(stored("y.del"), deleting ? "2024.03.15 09:30:00||张三|1" : "");
    // The partner is made even when nothing was deleted, then with the fields of the element
    // table; the time and reason fields come with the first deleted element.
    EXPECT_EQ(structure_of(context.tables.read(data_folder / "y.del")),
              deleting ? "删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6)" : "姓名 C(8), 编号 C(6)");
  }
  context.tables.write(program_folder / "~new.ry", make_table("姓名 C(8), 编号 C(6)", {"王五|3"}));
  Document& again = open(program_folder / "~new.ry");
  host.messages.clear();
  // Even with a Yes waiting as the answer, an existing table is not replaced. It still holds the
  // row left by the second pass of the loop.
  host.answers = {Answer::Yes};
  EXPECT_FALSE(savefile(again, naming("y.ry")));
  EXPECT_THAT(host.messages, ElementsAre("已存在此文件,不可存储"));
  EXPECT_EQ(stored("y.ry"), "李四|2");
}

// Whatever puts it there, a key that another element of the folder's element or deleted-element tables holds is not
// saved: the save names both elements and writes nothing. Elements that move to the deleted-element table on the same
// save are no repeats of themselves.
TEST_F(ElementsTest, AnElementSaveRefusesAKeyThatAnotherElementOfTheFolderHolds) {
  struct Case {
    // Each case starts from the same four tables, changes the open x.ry and gives the pair that
    // the save must name, the holder found first on the left.
    const char* what;
    std::function<void(Document&)> change;
    std::string repeat;  // empty when the save goes through
  };
  // Record 1 of x.ry has key 0004, so the typed key is the only thing that can collide.
  const auto key_of_row_1 = [this](const char* key) {
    return [this, key](Document& people) { ASSERT_TRUE(type(people, 1, "编号", key)); };
  };
  const Case cases[] = {
      {"within the table", key_of_row_1("0001"), "<<x.ry>>.张三:0001 == <<x.ry>>.赵六:0001"},
      {"against another element table, open beside it",
       [&](Document& people) {
         open(data_folder / "y.ry");
         key_of_row_1("0007")(people);
       },
       "<<y.ry>>.孙七:0007 == <<x.ry>>.赵六:0007"},
      {"against a deleted element", key_of_row_1("0009"), "<<x.del>>.周九:0009 == <<x.ry>>.赵六:0009"},
      {"against the deleted elements of another table", key_of_row_1("0008"),
       "<<y.del>>.吴八:0008 == <<x.ry>>.赵六:0008"},
      {"a row copied from another element table",
       [this](Document& people) {
         Document& other = open(data_folder / "y.ry");
         // The row is copied and not cut, so y.ry keeps it and the key stands in both tables. The
         // flags bring both windows into the save.
         ASSERT_NE(apprecordsautocompute(people, other.table().pick(std::vector<Row>{0}), 2), kNoRow);
         people.edit.jbxxrychanged = other.edit.jbxxrychanged = true;
       },
       "<<x.ry>>.孙七:0007 == <<y.ry>>.孙七:0007"},
      {"a key that is now free", key_of_row_1("0005"), ""},
      {"a deleted element with its key, which leaves its place", [](Document& people) { deletecurrentrecord(people); },
       ""},
      {"a key given to another as its holder is deleted",
       [&](Document& people) {
         // Record 1 takes key 0001 before its holder is deleted. The holder would go to x.del with
         // that key, so the message already names it there although nothing was written.
         key_of_row_1("0001")(people);
         ASSERT_TRUE(move(people, 0, "姓名"));
         deletecurrentrecord(people);
       },
       "<<x.ry>>.赵六:0001 == <<x.del>>.张三:0001"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // The expected text ends each row with the empty memo that store_elements adds.
    const std::string people = "张三|0001|; 赵六|0004|";
    store_elements("x.ry", {"张三|0001", "赵六|0004"});
    store("x.del", make_table("删除时间 C(19), 删除原因 C(30), 姓名 C(8), 编号 C(6)", {"||周九|0009"}));
    store_elements("y.ry", {"孙七|0007"});
    store_elements("y.del", {"吴八|0008"});
    Document& table = open(data_folder / "x.ry");
    each.change(table);
    host.messages.clear();
    EXPECT_EQ(savefile(table, {}), each.repeat.empty());
    if (each.repeat.empty()) {
      EXPECT_THAT(host.messages, testing::IsEmpty());
    } else {
      EXPECT_THAT(host.messages,
                  ElementsAre("发现不应出现的重复的主键(编号)值：" + each.repeat +
                              "\n主键值在各元素数据表(*.ry)和删除元素数据表(*.del)中不能重复，请修改后再存储。文件" +
                              to_utf8((data_folder / "x.ry").text()) + "未能存储"));
      EXPECT_TRUE(table.datachanged());
    }
    // Closing changes the list of open documents, so the loop runs over a copy of it.
    for (Document* open : std::vector(documents.all())) close(*open);
    // x.ry is unchanged exactly when the save was refused; each accepted case alters it.
    EXPECT_EQ(stored("x.ry") == people, !each.repeat.empty());
  }
}

TEST_F(ElementsTest, AnElementTableIsSavedInTheStandardVersion) {
  const Path file = data_folder / "x.ry";
  context.tables.write(file, make_table("姓名 C(8), 编号 C(6), 注 M", {"张三|1|a"}), {TableVersion::Dbase3});
  Document& elements = open(file);
  // Nothing was edited, yet the save rewrites the file in the standard version with its rows
  // intact.
  ASSERT_TRUE(savefile(elements, {}));
  close(elements);
  EXPECT_EQ(context.tables.header(file).version(), TableVersion::Standard);
  EXPECT_EQ(stored("x.ry"), "张三|1|a");
}

TEST_F(ElementsTest, AnElementIsNotDroppedWhileItsPartnerTableCannotTakeIt) {
  // The partner is made read-only before the deletion, so the moved row has nowhere to go and must
  // stay in x.ry.
  context.files.set_permissions(store_elements("x.del", {}), 0444);
  Document& elements = open(store_elements("x.ry", {"张三|1"}));
  deletecurrentrecord(elements);
  EXPECT_FALSE(savefile(elements, {}));
  close(elements);
  EXPECT_EQ(stored("x.ry"), "张三|1|");
}

TEST_F(ElementsTest, ADeletedElementTableNeedsItsElementTableAndGainsItsFields) {
  const Path deleted = store("x.del", make_table("编号 C(2)", {"1"}), {.note = "note"});
  EXPECT_FALSE(admit_table(documents, {deleted}));
  store_elements("x.ry", {});
  EXPECT_TRUE(admit_table(documents, {deleted}));
  Document& table = open(deleted);
  // The field that was there keeps its place and grows from 2 to 6, the missing ones follow, and
  // the table's note is kept.
  EXPECT_EQ(structure_of(table.table()), "编号 C(6), 姓名 C(8), 注 M");
  EXPECT_EQ(table.accessory.note, "note");
}

TEST_F(ElementsTest, TablesThatTradedRowsAreSavedTogether) {
  Document& first = open(store_elements("a.ry", {"张三|1"}));
  Document& second = open(store_elements("b.ry", {"李四|2"}));
  // Only the second table is edited, but the first is saved; the typed name reaches b.ry through
  // the flags alone.
  type(second, 0, "姓名", "王五");
  first.edit.jbxxrychanged = second.edit.jbxxrychanged = true;
  ASSERT_TRUE(savefile(first, {}));
  close(second);
  EXPECT_EQ(stored("b.ry"), "王五|2|");
}

TEST_F(ElementsTest, RepeatedKeysAreFoundAlsoInOpenTables) {
  store_elements("a.del", {"李四|1"});
  open(store_elements("b.ry", {"张三|1", "王五|2", "*赵六|3"}));
  host.answers = {Answer::Yes};
  // The deleted row with key 3 does not count, so 2 is the highest key. Keys of .del tables are
  // compared as well, and the question names both holders.
  EXPECT_EQ(checkjbxx_keymaxvalue(context), "2");
  EXPECT_THAT(
      host.questions,
      ElementsAre("发现不应出现的重复的主键(编号)值：<<b.ry>>.张三:1 == <<a.del>>.李四:1,继续检测重复的下一个？"));
  // As long as a key is repeated in the folder, adding does not begin.
  EXPECT_FALSE(addjbry(documents));
}

TEST_F(ElementsTest, AutomaticKeysStayInsideTheRangeAndAreNeverReused) {
  struct Case {
    const char* last;
    std::vector<std::string> rows;
    const char* next;
  };
  const Case cases[] = {{"", {}, "PX002"},
                        {"PX041", {"|PX007", "|ZZ900", "|PX3000"}, "PX042"},
                        {"PX041", {"|PX999", "|PX1000"}, "PX1001"},
                        {"OLD9", {}, "PX001"},
                        {"PX041", {"|PX2000"}, "refused"}};
  for (const Case& each : cases) {
    use_key_range(each.last);
    store_elements("x.ry", each.rows);
    const std::optional<ElementAdding> adding = addjbry(documents);
    EXPECT_EQ(adding ? adding->automatic_key() : "refused", each.next);
  }
  EXPECT_THAT(host.messages, ElementsAre(HasSubstr("PX2000已达到设定的最高主键值")));
}

TEST_F(ElementsTest, AddingChecksKeyAndNameAndCreatesAMissingTable) {
  store_elements("x.ry", {"张三|PX001"});
  ElementAdding adding = addjbry(documents).value();
  const std::string target = (data_folder / "y.ry").text();
  // The key is looked for in all tables of the folder, so PX001 in x.ry bars it from y.ry as well.
  EXPECT_FALSE(adding.add("", "PX001", target));
  // The name exists already, which is a question and not a refusal: No keeps the element out, Yes
  // adds it.
  host.answers = {Answer::No, Answer::Yes};
  EXPECT_FALSE(adding.add("张三"_gbk, "PX0", target));
  EXPECT_TRUE(adding.add("张三"_gbk, "PX0", target));
  EXPECT_THAT(host.messages,
              ElementsAre("发现数据表:x.ry中有该主键值,请换用新的主键值", StartsWith("已追加到数据表:")));
  // y.ry did not exist and is made by the add, with the name and key fields only. The key also
  // becomes the last one given out.
  EXPECT_EQ(stored("y.ry"), "张三|PX0");
  EXPECT_EQ(settings.jbxx_keynewvalue, "PX0");

  const Path narrow = store("z.ry", make_table("姓名 C(8), 编号 C(5)", {"李四|PX002"}));
  // PX0021 has six characters and the field five; cut to fit, it would repeat PX002.
  EXPECT_FALSE(adding.add("", "PX0021", narrow.text()));
  EXPECT_EQ(stored("z.ry"), "李四|PX002");
}

// An add that cannot be made says why and keeps the dialog; only a file that does not open is blamed.
TEST_F(ElementsTest, AnAddThatCannotBeMadeSaysWhy) {
  const Path numbers = store("n.ry", make_table("姓名 C(8), 编号 N(6)", {"张三|1"}));
  const Path names = store("m.ry", make_table("姓名 N(8), 编号 C(6)", {"1|0001"}));
  const Path keys_only = store("k.dbf", make_table("编号 C(6)", {}));
  const Path no_table = write_data_file("x.dbf", "not a table");
  const auto table = [](const Path& path) { return "数据表" + to_utf8(path.text()); };
  struct Case {
    const char* key;
    Path target;
    std::string message;
  };
  const Case cases[] = {
      {"", numbers, "请输入主键(编号)值：没有主键值的元素不能追加"},
      {"5", numbers, table(numbers) + "中的主键字段编号不是字符型字段，不能追加"},
      {"0005", names, table(names) + "中的元素名称字段姓名不是字符型字段，不能追加"},
      {"0005", keys_only, table(keys_only) + "中没有元素名称字段姓名，不能追加"},
      {"0005", no_table, "无法打开该文件，请重新输入该文件"},
  };
  for (const Case& each : cases) {
    host.messages.clear();
    ElementAdding adding = addjbry(documents).value();
    EXPECT_FALSE(adding.add("孙七"_gbk, each.key, each.target.text()));
    EXPECT_THAT(host.messages, ElementsAre(each.message));
  }
  EXPECT_EQ(stored("n.ry"), "张三|1");
  EXPECT_EQ(stored("m.ry"), "1|0001");
  EXPECT_EQ(stored("k.dbf"), "");
}

// Two programs on one data folder: the key is checked, and the element appended, as the tables are at that moment,
// while the other's adds and saves are held off. A table or folder that the other holds is told of once, and the add
// can be made again once it is free.
TEST_F(ElementsTest, AnAddChecksTheKeysAsTheTablesHoldThemWhileOtherProgramsWait) {
  store_elements("x.ry", {"张三|PX005"});
  use_key_range("PX005");
  ElementAdding adding = addjbry(documents).value();

  // A second engine with its own open documents on the same files plays the other program.
  FaultyCore other(context);
  Engine other_engine(other.context());
  OpenDocuments other_documents(other_engine);
  ElementAdding others = addjbry(other_documents).value();
  // Both sides start from PX005 and so propose the same key; the one that adds first gets it.
  ASSERT_EQ(others.automatic_key(), "PX006");
  ASSERT_TRUE(others.add("李四"_gbk, "PX006", (data_folder / "x.ry").text()));

  host.messages.clear();
  // The proposal was made before the other's add and is not renewed by it. Only the add reads the
  // tables again, refuses the key and moves the proposal on to PX007.
  EXPECT_EQ(adding.automatic_key(), "PX006");
  EXPECT_FALSE(adding.add("王五"_gbk, "PX006", (data_folder / "x.ry").text()));
  EXPECT_THAT(host.messages, ElementsAre("发现数据表:x.ry中有该主键值,请换用新的主键值"));
  EXPECT_EQ(adding.automatic_key(), "PX007");
  EXPECT_EQ(stored("x.ry"), "张三|PX005|; 李四|PX006|");

  const std::string held_table = "文件正在使用中:" + to_utf8((data_folder / "x.ry").text()) +
                                 "\n该数据表正被其他程序使用，暂时不能追加，请待其关闭后再按“确定”";
  {
    // The table is held until the end of this block, as an open window of another program would
    // hold it.
    HeldElsewhere window(data_folder / "x.ry", Access::Window);
    host.messages.clear();
    ElementAdding held = addjbry(documents).value();
    EXPECT_FALSE(held.add("王五"_gbk, "PX007", (data_folder / "x.ry").text()));
    EXPECT_THAT(host.messages, ElementsAre(held_table));
    // The table that the other program's window holds can still be read, so its keys are checked for another target.
    host.messages.clear();
    EXPECT_FALSE(held.add("王五"_gbk, "PX006", (data_folder / "y.ry").text()));
    EXPECT_THAT(host.messages, ElementsAre("发现数据表:x.ry中有该主键值,请换用新的主键值"));
    // The refused key must not leave a new, empty table behind.
    EXPECT_FALSE(file_exists(context.files, data_folder / "y.ry"));
  }

  Document& elements = open(data_folder / "x.ry");
  ASSERT_TRUE(type(elements, 0, "注", "a"));
  {
    // Holding the folder stops adds and saves alike, since both check keys across all its tables.
    HeldElsewhere folder(data_folder, Access::Exclusive);
    host.messages.clear();
    EXPECT_FALSE(adding.add("王五"_gbk, "PX007", (data_folder / "x.ry").text()));
    EXPECT_FALSE(savefile(elements, {}));
    EXPECT_THAT(host.messages,
                ElementsAre(HasSubstr("其他程序正在该目录中追加或存储元素，请稍后再按“确定”"), HasSubstr("未能存储")));
  }
  // With the folder free again, the same window and the same dialog object succeed without being
  // made anew; the memo edit and both added rows end up in one table.
  ASSERT_TRUE(savefile(elements, {}));
  close(elements);
  EXPECT_TRUE(adding.add("王五"_gbk, "PX007", (data_folder / "x.ry").text()));
  EXPECT_EQ(stored("x.ry"), "张三|PX005|a; 李四|PX006|; 王五|PX007|");
}

// A field holds a name or key whole or refuses it, naming its width: an existing table by its own field, a new one by
// the settings, which must then also hold every element there is.
TEST_F(ElementsTest, NoNameOrKeyIsCutByTheFieldThatTakesIt) {
  // New tables would get a key field of width 1, while the existing table has width 4, so the
  // cases show which of the two is applied.
  settings.jbxx_keylen = 1;
  const Path people = store("人员.ry", make_table("编号 C(4), 姓名 C(8)", {"0001|张三"}));
  const Path fresh = data_folder / "员工.ry"_gbk;
  struct Case {
    const char* name;
    const char* key;
    Path target;
    std::string message;  // its beginning and its end; empty when the element is added
  };
  const std::string in_people = "，超过数据表" + to_utf8(people.text()) + "中";
  const Case cases[] = {
      {"孙七", "0005", fresh, "主键值“0005”的长度为4，超过系统设置中主键字段编号的长度1，不能追加"},
      {"孙七", "5", fresh,
       "元素数据表人员.ry中已有主键值“0001”的长度为4，超过系统设置中主键字段编号的长度1，不能按此长度形成新数据表。\n"
       "请在设置定义->系统设置中修改主键字段长度"},
      {"欧阳孙七七", "0005", people, "名称“欧阳孙七七”的长度为10" + in_people + "元素名称字段姓名的长度8，不能追加"},
      {"孙七", "00005", people, "主键值“00005”的长度为5" + in_people + "主键字段编号的长度4，不能追加"},
      {"孙七", "0005", people, ""},
  };
  for (const Case& each : cases) {
    host.messages.clear();
    ElementAdding adding = addjbry(documents).value();
    EXPECT_EQ(adding.add(to_gbk(each.name), each.key, each.target.text()), each.message.empty()) << each.key;
    // The success text goes on after this beginning, so only its start is compared; refusals must
    // match in full.
    const testing::Matcher<std::string> told =
        each.message.empty() ? testing::Matcher<std::string>(StartsWith("已追加到数据表:")) : each.message;
    EXPECT_THAT(host.messages, ElementsAre(told)) << each.key;
  }
  EXPECT_EQ(stored("人员.ry"_gbk), "0001|张三; 0005|孙七");
  EXPECT_FALSE(context.tables.exists(fresh));

  host.messages.clear();
  EXPECT_FALSE(new_element_fields_table(context));
  EXPECT_FALSE(new_supplement_table(context));
  // These tables are refused for the same reason, so the first line of that message serves for
  // both; the advice after the line break is not compared.
  EXPECT_THAT(host.messages, testing::Each(StartsWith(cases[1].message.substr(0, cases[1].message.find('\n')))));
  EXPECT_EQ(host.messages.size(), 2);
  // Width 4 holds both stored keys, 0001 and 0005, and the table can be made.
  settings.jbxx_keylen = 4;
  EXPECT_TRUE(new_element_fields_table(context));
}

// Without a data folder the program folder serves as one: its element tables are the targets, and their keys count.
TEST_F(ElementsTest, TheKeysOfTheFolderInUseCountWithOrWithoutADataFolder) {
  for (const bool with_data_folder : {true, false}) {
    // An empty path means that no data folder is set.
    settings.jbxx_dir = with_data_folder ? data_folder : Path();
    const Path folder = with_data_folder ? data_folder : program_folder;
    const Path table = folder / "a.ry";
    context.tables.write(table, make_table("姓名 C(8), 编号 C(6)", {"张三|PX005"}));
    host.messages.clear();
    // The last key given out lies behind the PX005 in the table; the higher of the two counts, so
    // PX006 is proposed.
    use_key_range("PX004");
    EXPECT_EQ(checkjbxx_keymaxvalue(context), "PX005");
    ElementAdding adding = addjbry(documents).value();
    EXPECT_EQ(adding.automatic_key(), "PX006");
    // In the second pass the data folder still holds its own a.ry, which must not be offered as a
    // target.
    EXPECT_THAT(adding.targets(), ElementsAre(table.text()));
    EXPECT_THAT(adding.texts().second_hint, HasSubstr("“"_gbk + folder_text(folder) + "”"_gbk));
    // b.ry does not exist yet, but the key is held by a.ry in the same folder and is refused.
    EXPECT_FALSE(adding.add("", "PX005", (folder / "b.ry").text()));
    EXPECT_THAT(host.messages, ElementsAre("发现数据表:a.ry中有该主键值,请换用新的主键值"));
  }
}

}  // namespace
}  // namespace quarn
