/*
 * Checks where a table's rows are read from: its file while that is free or shared, or the editor
 * that has it open. The fixture writes pay.dbf and registers a fake editor, and the tests then
 * vary the lock and the editor's held path. The file and the editor hold different rows, so the
 * text that comes back shows which one was read.
 */
#include "core/tables/table_access.h"

#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "support/core/core_test.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

// Plays both the list of editors and the one editor in it. It answers for a table when held equals
// that path, so until a test sets held it has no editor for pay.dbf.
class OneEditor final : public OpenEditors, public OpenEditor {
 public:
  OpenEditor* editor_of(const Path& table) override { return table == held ? this : nullptr; }
  Table snapshot(SnapshotRows rows) override {
    // The two row sets differ, so a result also tells which kind of snapshot was asked for.
    return rows == SnapshotRows::All ? make_table("M M", {"*gone", "edited"}) : make_table("M M", {"edited", "new"});
  }

  Path held;
};

class TableAccessTest : public CoreTest {
 protected:
  TableAccessTest() {
    context.tables.write(file, make_table("M M", {"first", "second"}));
    context.editors = &editor;
  }

  std::string read(const TableRequest& request = {}) {
    const auto readable = checkdbfeditform(context, "PAY", request);
    return readable ? (readable->editor ? "editor: " : "") + text_of(readable->table) : "nothing";
  }
  std::string table_named_by(std::string_view call) {
    return text_of(context.tables.read(context.tables.locate(eval(call))));
  }

  const Path file = data_folder / "pay.dbf";
  OneEditor editor;
};

TEST_F(TableAccessTest, AFreeOrSharedTableComesFromItsFile) {
  const FileLock lock = context.locks.acquire(file, Access::Shared);
  EXPECT_EQ(read(), "first; second");
  EXPECT_EQ(read({.editor_only = true}), "nothing");
  EXPECT_EQ(eval("checkdbfeditform(chr(2) + 'Pay')"), "Pay");
  EXPECT_EQ(table_named_by("checkdbfeditform('pay?')"), "");
  EXPECT_EQ(table_named_by("copydbffirstrecord('pay')"), "first");
  EXPECT_EQ(eval("checkdbfeditform('missing')"), "");
}

TEST_F(TableAccessTest, AHeldTableComesFromItsEditorOrNotAtAll) {
  const FileLock lock = context.locks.acquire(file, Access::Window);
  // A window lock without a matching editor gives no table at all, rather than the rows in the
  // file.
  EXPECT_EQ(read(), "nothing");
  editor.held = file;
  EXPECT_EQ(read(), "editor: edited; new");
  EXPECT_EQ(read({.snapshot_rows = SnapshotRows::All}), "editor: *gone; edited");
  EXPECT_EQ(read({.extent = TableExtent::FirstRecord}), "editor: edited");
  EXPECT_EQ(table_named_by("checkdbfeditform('pay')"), "edited; new");
}

TEST_F(TableAccessTest, CanonicalNames) {
  EXPECT_EQ(eval("justfulldbfname('PAY')"), file.native());
  // The existing file's own spelling is returned for PAY. A trailing dot counts as an empty
  // extension, so .dbf is not added, and the second argument 1 leaves the folder off.
  EXPECT_EQ(eval("justfulldbfname('x.')"), data_folder.native() + "/x.");
  EXPECT_EQ(eval("justfulldbfname('x', 1)"), "x.");
  EXPECT_EQ(eval("justfulldbfname('')"), "");
}

}  // namespace
}  // namespace quarn
