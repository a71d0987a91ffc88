/*
 * Saves scripts under bad conditions and checks that file, log, messages and changed mark agree.
 * The first test lets each file call of a save fail in turn, for an existing script and for a new
 * one, and then saves again. The second opens a script that another user holds: it can be edited
 * but not saved.
 */
#include "scripts/editing/script_file.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/files/file_operations.h"
#include "support/engine/engine_test.h"
#include "support/files/held_elsewhere.h"

namespace quarn {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;

using ScriptFileTest = EngineTest;

TEST_F(ScriptFileTest, ASaveCutShortAtAnyCallLeavesTheOldScriptOrTheNew) {
  FaultyCore faulty(context);
  const Path file = data_folder / "a.prg";
  const auto found = [&] { return file_exists(context.files, file) ? contents(file) : "none"; };
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "an existing script" : "a new script");
    const std::string old = exists ? "old" : "none";
    std::optional<ScriptFile> script;
    // The callback supplies the path where the script has none yet; the second save in the check
    // below uses it too.
    const auto save = [&] { script->savefile("new", [&](auto, auto) { return file; }); };
    for_each_fault(
        faulty.files,
        [&] {
          // The previous round's script goes before its file is deleted, and the file is written
          // before a new script opens it, so each round starts alike.
          script.reset();
          delete_file(context.files, file);
          if (exists) write_file(context.files, file, "old");
          exists ? script.emplace(faulty.context(), file) : script.emplace(faulty.context());
          // The script is marked as changed so that there is something to save. Messages and log
          // are emptied because the check counts only those of its own round.
          script->mark_changed();
          host.messages.clear();
          host.log.clear();
        },
        save,
        [&](bool returned) {
          const bool saved = !script->datachanged();
          // A save that reports failure may still have put the new text on disk, but a save that
          // cleared the changed mark must have done so. Anything else, such as half a text, fails.
          EXPECT_THAT(found(), AnyOf(saved ? "new" : old, "new"));
          EXPECT_EQ(host.log.find("保存文件") != std::string::npos, saved);
          // A power cut reaches the caller; any other failure is told.
          EXPECT_EQ(host.messages.size(), returned && !saved ? 1U : 0U);

          // Marked again because the first save may have cleared it; the second must then succeed
          // whatever the fault left behind.
          script->mark_changed();
          // A new script that had reached the disk is overwritten.
          if (script->programname().empty() && file_exists(context.files, file)) host.answers = {Answer::Yes};
          save();
          EXPECT_FALSE(script->datachanged());
          EXPECT_EQ(found(), "new");
        });
  }
}

TEST_F(ScriptFileTest, AScriptThatAnotherUserHasOpenTakesChangesButSaysItCannotSaveThem) {
  const Path file = write_data_file(to_gbk("月结.prg"), "old");
  HeldElsewhere first_user(file, Access::Window);
  ScriptFile script(context, file);
  EXPECT_TRUE(script.fileisreadonly());
  EXPECT_THAT(to_utf8(script.caption()), EndsWith("(只读)"));
  script.mark_changed();
  EXPECT_THAT(to_utf8(script.caption()), EndsWith("(只读)*"));

  // The changed mark stays after the refusal, so the edits still count as unsaved, and nothing is
  // logged as saved.
  script.savefile("new", [](auto, auto) { return Path(); });
  EXPECT_THAT(host.messages, ElementsAre("文件:" + to_utf8(file.text()) + "可能该文件正被使用或只读等，无法保存"));
  EXPECT_TRUE(script.datachanged());
  EXPECT_EQ(host.log, "");
  first_user.release();
  EXPECT_EQ(contents(file), "old");
}

}  // namespace
}  // namespace quarn
