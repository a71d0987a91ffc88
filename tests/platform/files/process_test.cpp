/*
 * Runs ordinary command line programs to check how arguments, folder, environment, output and exit
 * status pass through, and how waiting and talking to a child end.
 */
#include "platform/files/process.h"

#include <gmock/gmock.h>

#include "platform/text/error.h"
#include "support/files/temp_folder.h"

namespace quarn {
namespace {

using namespace std::chrono_literals;

TEST(ProcessTest, ArgumentsArriveUntouched) {
  // printf repeats its format for each argument, so the bars show where one ends. A shell in
  // between would have split or expanded them.
  EXPECT_EQ(run_program({{"printf", "%s|", "a b", "$HOME;*", "工资"}}).output, "a b|$HOME;*|工资|");
}

TEST(ProcessTest, FolderEnvironmentAndStatus) {
  const TempFolder folder;
  const ProgramResult result = run_program({{"sh", "-c", "echo $HOME; pwd; exit 3"}, folder.path(), {"HOME=/else"}});
  EXPECT_EQ(result.output, "/else\n" + folder.path().native() + "\n");
  EXPECT_EQ(result.status, 3);
}

TEST(ProcessTest, AMissingProgramIsAnError) { EXPECT_THROW(run_program({{"quarn-no-such-program"}}), Error); }

TEST(ProcessTest, WaitingCanBeAborted) {
  EXPECT_THROW(run_program({{"sleep", "1000"}}, [] { throw Aborted(); }), Aborted);
}

TEST(ProcessTest, TalkingToAProgramThatHasEndedIsAnError) {
  ChildProcess child({{"head", "-n", "1"}});
  child.write("hello\n");
  EXPECT_EQ(child.read(60s), "hello\n");
  EXPECT_EQ(child.wait(60s), 0);
  EXPECT_EQ(child.read(0s), std::nullopt);
  // Writing to a pipe that nobody reads raises SIGPIPE, which by default would end the whole
  // process instead of giving an Error.
  EXPECT_THROW(child.write("anyone?\n"), Error);
}

}  // namespace
}  // namespace quarn
