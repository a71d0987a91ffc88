/*
 * Checks where screen output and events end up: with the host, in the month's file in the work
 * record folder, and in the run record callback.
 */
#include "core/screen_log.h"

#include "platform/files/file_operations.h"
#include "support/core/core_test.h"

namespace quarn {
namespace {

using ScreenLogFiles = CoreTest;

TEST_F(ScreenLogFiles, EachMonthHasItsRunLogAndAMissingFolderIsPassedOver) {
  settings.jb_workrecorddir = data_folder;
  host.clock = DateTime(Date::from_parts(2024, 1, 31), 23, 59, 0);
  log_event(context, "***a");
  // One minute past 23:59 on 31 January is February, so the next text goes to the 202402 file.
  host.clock = host.clock.plus_seconds(60);
  EXPECT_EQ(eval("screendisp(1.50)"), "1.50");
  EXPECT_EQ(contents(data_folder / "quarnworklog202401.txt"), "时间:2024.01.31 23:59:00***a\r\n"_gbk);
  EXPECT_EQ(contents(data_folder / "quarnworklog202402.txt"), "1.50");

  delete_folder_tree(context.files, data_folder);
  screendisp(context, "still shown");
  EXPECT_THAT(host.log, testing::EndsWith("1.50still shown"));
  EXPECT_FALSE(folder_exists(context.files, data_folder));
}

TEST_F(ScreenLogFiles, TheRunRecordGetsAllButWhatIsKeptFromIt) {
  std::string record;
  context.log.run_record = [&](std::string_view text) { record += text; };
  // The second argument keeps 'b' from the record, though the host still shows it.
  eval("screendisp('a')+screendisp('b',1)+screendisp('c')");
  EXPECT_EQ(record, "ac");
  EXPECT_EQ(host.log, "abc");
}

}  // namespace
}  // namespace quarn
