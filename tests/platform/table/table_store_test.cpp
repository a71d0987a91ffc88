/*
 * Checks how tables and their companion files, memos and accessory text, are kept in a folder or
 * in memory. The tests act through one store and mostly read back through a second one opened on
 * the same folder, so the results show what reached the files. Expected texts list the records,
 * then a plus sign, then the accessory. The fault tests set up a known state, run one operation
 * through a file system that can fail, and accept just the outcomes named for it.
 */
#include "platform/table/table_store.h"

#include <gmock/gmock.h>

#include "platform/table/companions.h"
#include "support/files/faulty_file_system.h"
#include "support/files/temp_folder.h"
#include "support/table/error_code_of.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class TableStoreTest : public testing::Test {
 protected:
  // The records and the accessory information, as the next program to start finds them.
  std::string found_in(const Path& path) {
    // A fresh store knows nothing of the tables that `store` holds in memory, so a scratch table
    // counts as present here only once it has been materialized.
    const TableStore next(folder.files(), folder.path());
    return next.exists(path) ? text_of(next.read(path)) + "+" + next.read_accessory(path) : "none";
  }

  // Must stay first: members are initialised in the order of declaration, and the store and both
  // paths below are built from the folder.
  TempFolder folder;
  TableStore store{folder.files(), folder.path()};
  const Path a = folder / "a.dbf";
  const Path b = folder / "b.dbf";
  // The two tables have their columns in opposite order and differ in record count, so a mix of
  // old and new parts cannot pass for either. The first record of `two` has an empty memo, which
  // shows as "|0".
  const Table one = make_table("N N(1), M M", {"1|one"});
  const Table two = make_table("M M, N N(1)", {"|0", "two|2"});
};

TEST_F(TableStoreTest, LocatesNamesAsUsersWriteThem) {
  store.write(a, one);
  EXPECT_EQ(store.locate("A"), a);
  // A trailing dot asks for a file without extension, whereas plain "A" finds a.dbf. The name
  // given for such a file must lead back to the same path.
  EXPECT_EQ(store.locate("a."), folder / "a");
  EXPECT_EQ(store.locate(TableStore::name_of(folder / "a")), folder / "a");
  // The accessory name for a file without extension has two dots, while b.dbf gets b.dbf.quarnacc.
  EXPECT_EQ(accessory_path(folder / "a"), folder / "a..quarnacc");
}

TEST_F(TableStoreTest, TemporaryTablesStayInMemoryUntilTheyAreNeededOutside) {
  const Path scratch = store.locate("~s.p");
  store.write(scratch, one, {.accessory = "acc"});
  // The other spelling reaches the same table, so this replaces the records instead of adding a
  // second table. No accessory is given, and "acc" stays, as the text after materializing shows.
  store.write(store.locate("~S.P"), two);
  EXPECT_THAT(folder.names(), IsEmpty());
  EXPECT_THAT(store.memory_tables(), ElementsAre(scratch));
  EXPECT_EQ(store.header(scratch).row_count, 2);

  store.materialize(scratch);
  EXPECT_EQ(found_in(scratch), "|0; two|2+acc");
  // Writing to a materialized table takes it back into memory and its files out of the folder;
  // they would be stale otherwise.
  store.write(scratch, one);
  EXPECT_THAT(folder.names(), IsEmpty());
  store.move(scratch, a);
  EXPECT_FALSE(store.exists(scratch));
  EXPECT_EQ(found_in(a), "1|one+acc");
}

TEST_F(TableStoreTest, TablesOfOneStemKeepTheirMemos) {
  // x.ry comes first and gets x.fpt, so x.del must use x.del.fpt. The table x.dbf has no memos,
  // and removing it must not take x.fpt away from x.ry.
  store.write(folder / "x.ry", one);
  store.write(folder / "x.del", two);
  store.write(folder / "x.dbf", make_table("N N(1)"));
  store.remove(folder / "x.dbf");
  EXPECT_THAT(folder.names(), ElementsAre("x.del", "x.del.fpt", "x.fpt", "x.ry"));
  EXPECT_EQ(store.read(folder / "x.del"), two);

  // x.del now has the content of x.ry but no memo file under its own full name, so its memos must
  // be looked for in x.fpt.
  folder.write("x.del", folder.read("x.ry"));
  folder.files().remove(folder / "x.del.fpt");
  EXPECT_EQ(store.read(folder / "x.del"), one);

  store.move(folder / "x.ry", folder / "x.dbf");
  EXPECT_EQ(store.read(folder / "x.dbf"), one);
}

TEST_F(TableStoreTest, TheSecondTableOfAStemTakesAMemoFileOfItsOwn) {
  store.write(folder / "x.ry", one);
  // The memo file x.fpt already belongs to x.ry, so even the .dbf table has to take x.dbf.fpt.
  // Sharing the file would overwrite the memos of `one`.
  store.write(folder / "x.dbf", two);
  store.write(folder / "x.ry", one);
  EXPECT_THAT(folder.names(), ElementsAre("x.dbf", "x.dbf.fpt", "x.fpt", "x.ry"));
  EXPECT_EQ(store.read(folder / "x.ry"), one);

  store.remove(folder / "x.ry");
  // x.fpt is free by now, but a table that has its own memo file goes on using it.
  store.write(folder / "x.dbf", two);
  EXPECT_THAT(folder.names(), ElementsAre("x.dbf", "x.dbf.fpt"));
  EXPECT_EQ(store.read(folder / "x.dbf"), two);
}

TEST_F(TableStoreTest, ALinkedTableKeepsItsMemosBesideTheRealFile) {
  store.write(a, one);
  const Path link = folder / "link.dbf";
  std::filesystem::create_symlink(a.native(), link.native());
  EXPECT_EQ(store.read(link), one);
  // Writing through the link changes a.dbf and a.fpt and makes no link.fpt. Removing the link
  // afterwards deletes just the link, so the table must still be there with its new content.
  store.write(link, two);
  store.remove(link);
  EXPECT_THAT(folder.names(), ElementsAre("a.dbf", "a.fpt"));
  EXPECT_EQ(store.read(a), two);
}

TEST_F(TableStoreTest, MovedTableWithoutAccessoryTakesOverTheTargets) {
  store.write(a, one, {.version = TableVersion::Dbase3});
  store.write(b, two, {.accessory = "b's"});
  // Version and memo file come from the moved table, so b.dbt replaces the former memo file, but
  // the accessory of b survives because a was written without one.
  store.move(a, b);
  // Source and target are the same file in another spelling; treating the target as a table to be
  // replaced would lose the data.
  store.move(b, store.locate("B"));
  EXPECT_THAT(folder.names(), ElementsAre("b.dbf", "b.dbf.quarnacc", "b.dbt"));
  EXPECT_EQ(found_in(b), "1|one+b's");
}

TEST_F(TableStoreTest, RewritingKeepsTheVersionAndWhatWasInTheTail) {
  store.write(a, one, {.version = TableVersion::Version2});
  EXPECT_EQ(store.read_accessory(a), "\x1A");
  // Whatever follows the records counts as accessory text. Without one given it is the single byte
  // \x1A, so the appended word makes it "\x1Atail", which the rewrite has to carry over.
  folder.write("a.dbf", folder.read("a.dbf") + "tail");
  store.rewrite(a, two);
  EXPECT_EQ(store.header(a).version_byte, 0xF5);
  EXPECT_EQ(found_in(a), "|0; two|2+\x1Atail");
  EXPECT_EQ(text_of(store.read_first(a, 1)), "|0");
}

// Only dBASE III and 2.x tables stay as they are; those of other versions and programs go over to the standard one.
TEST_F(TableStoreTest, RewritingKeepsOnlyTheDbase3And2xVersions) {
  struct Case {
    TableVersion written;
    std::uint8_t first_byte;
    std::uint8_t rewritten;
    std::vector<std::string> files;
  };
  const Table plain = make_table("N N(1)", {"1"});
  const Case cases[] = {
      {TableVersion::Dbase3, 0x83, 0x83, {"a.dbf", "a.dbt"}},  {TableVersion::Version2, 0xF5, 0xF5, {"a.dbf", "a.fpt"}},
      {TableVersion::Standard, 0x30, 0x30, {"a.dbf", "a.fpt"}}, {TableVersion::Standard, 0x31, 0x30, {"a.dbf", "a.fpt"}},
      {TableVersion::Dbase3, 0x8B, 0x30, {"a.dbf", "a.fpt"}},  {TableVersion::Dbase3, 0xCB, 0x30, {"a.dbf", "a.fpt"}},
      {TableVersion::Dbase3, 0xFB, 0x30, {"a.dbf", "a.fpt"}},  {TableVersion::Dbase3, 0x03, 0x03, {"a.dbf"}},
      {TableVersion::Dbase3, 0x04, 0x30, {"a.dbf"}},           {TableVersion::Dbase3, 0x43, 0x30, {"a.dbf"}},
      {TableVersion::Dbase3, 0x02, 0x30, {"a.dbf"}}};
  for (const Case& each : cases) {
    // Two expected files mean that there is a memo file, so the table needs a memo column; with
    // one file the plain table is used.
    const Table& table = each.files.size() > 1 ? one : plain;
    store.remove(a);
    store.write(a, table, {each.written});
    std::string bytes = folder.read("a.dbf");
    // Patching the first byte imitates a table of another program. For example, a table written
    // with a.dbt and marked 0x8B must still be read, and then be rewritten as 0x30 with a.fpt and
    // without a.dbt.
    bytes[0] = static_cast<char>(each.first_byte);
    folder.write("a.dbf", bytes);
    store.rewrite(a, store.read(a));
    // The braces turn the byte into an int, since a std::uint8_t would be printed as a character.
    EXPECT_EQ(store.header(a).version_byte, each.rewritten) << int{each.first_byte};
    EXPECT_EQ(folder.names(), each.files) << int{each.first_byte};
    EXPECT_EQ(store.read(a), table) << int{each.first_byte};
  }
}

TEST_F(TableStoreTest, LocksAndPermissionsAreHonoured) {
  store.write(a, one);
  FileLock window = folder.files().locks().acquire(a, Access::Window);
  EXPECT_EQ(error_code_of([&] { store.read(a); }), ErrorCode::FileInUse);
  EXPECT_EQ(error_code_of([&] { store.write(a, two); }), ErrorCode::FileInUse);
  EXPECT_EQ(error_code_of([&] { store.remove(a); }), ErrorCode::FileInUse);
  // The window writes its own settings when it saves, over any written meanwhile.
  const std::string settings = store.read_accessory(a);
  EXPECT_EQ(error_code_of([&] { store.write_accessory(a, "settings"); }), ErrorCode::FileInUse);
  EXPECT_EQ(store.read_accessory(a), settings);
  EXPECT_TRUE(store.probe(a));
  // Whoever holds the lock passes it along and gets through; the same calls without it were
  // refused above.
  store.write(a, two, {.held = &window});
  EXPECT_EQ(store.read(a, &window), two);

  window.release();
  folder.files().set_permissions(a, 0444);
  EXPECT_EQ(error_code_of([&] { store.write(a, one); }), ErrorCode::ReadOnly);
  // A move takes the file away from its old name, so a write-protected source is refused, and
  // nothing may have been created for b by then.
  EXPECT_EQ(error_code_of([&] { store.move(a, b); }), ErrorCode::ReadOnly);
  EXPECT_THAT(folder.names(), ElementsAre("a.dbf", "a.fpt"));
  EXPECT_FALSE(store.probe(folder / "a.fpt"));
}

TEST_F(TableStoreTest, AFaultAtAnyCallOfAWriteLeavesAllOldOrAllNew) {
  // The old table has a.fpt. The standard version writes a memo file of that same name, dBASE III
  // writes a.dbt instead, so both ways of replacing memos are tried.
  for (const TableVersion version : {TableVersion::Standard, TableVersion::Dbase3}) {
    for_each_fault(
        folder.files(), [&] { store.write(a, one, {.accessory = "old"}); },
        [&](FileSystem& files) {
          // A store made from the given file system is needed here, because the fixture's own
          // store does not go through it.
          TableStore(files, folder.path()).write(a, two, {version, "new"});
        },
        [&](bool returned) { EXPECT_THAT(found_in(a), AnyOf("|0; two|2+new", returned ? "" : "1|one+old")); });
  }
}

// Also when one of the tables is new, and the other is written in a version and with an accessory of the caller's.
TEST_F(TableStoreTest, AFaultAtAnyCallOfARewriteTogetherLeavesAllOldOrAllNew) {
  for_each_fault(
      folder.files(),
      [&] {
        // An earlier round may have left b behind, and the case needs it to be new.
        store.remove(b);
        store.write(a, one, {.accessory = "old"});
      },
      [&](FileSystem& files) {
        // Table a comes with a version and an accessory, b with neither, so b gets the standard
        // version and the bare \x1A.
        TableStore(files, folder.path()).rewrite_together({{a, two, nullptr, TableVersion::Dbase3, "new"}, {b, one}});
      },
      [&](bool returned) {
        const std::string both = found_in(a) + " " + found_in(b);
        EXPECT_THAT(both, AnyOf("|0; two|2+new 1|one+\x1A", returned ? "" : "1|one+old none"));
      });
  EXPECT_EQ(store.header(a).version(), TableVersion::Dbase3);
  EXPECT_EQ(store.header(b).version(), TableVersion::Standard);
}

TEST_F(TableStoreTest, AFaultAtAnyCallOfAMoveLosesNeitherTable) {
  for_each_fault(
      folder.files(),
      [&] {
        store.write(a, one, {.accessory = "a"});
        store.write(b, two, {.accessory = "b"});
      },
      [&](FileSystem& files) { TableStore(files, folder.path()).move(a, b); },
      [&](bool returned) {
        const std::string both = found_in(a) + " " + found_in(b);
        const std::string moved = "none 1|one+a";
        // Between the two ends, both names may hold the moved table. What must not happen is that
        // a is gone while b still has its old content, or that b is missing.
        EXPECT_THAT(both, AnyOf(moved, "1|one+a 1|one+a", "1|one+a |0; two|2+b"));
        EXPECT_TRUE(!returned || both == moved);
      });
}

}  // namespace
}  // namespace quarn
