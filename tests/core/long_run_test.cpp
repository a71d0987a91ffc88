/*
 * Checks how a long run ends early, through an error or the Escape key. Both ways throw Aborted
 * and clear executeready, and both may first ask the user, whose answers the host supplies in
 * order.
 */
#include "core/long_run.h"

#include "platform/language/interpreter.h"
#include "support/core/core_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using LongRun = CoreTest;

TEST_F(LongRun, AnErrorAbortsUnlessTheUserGoesOn) {
  Error error(ErrorCode::Syntax, "bad");
  error.set_statement("x=(");
  host.answers = {Answer::No, Answer::Yes};
  // The first answer lets the run go on, the second aborts it. OnError::Abort does not ask but
  // shows the message checked below.
  errmanage(context, error, "run", OnError::Ask);
  EXPECT_TRUE(context.executeready);
  EXPECT_THROW(errmanage(context, error, "run", OnError::Ask), Aborted);
  EXPECT_FALSE(context.executeready);
  EXPECT_THROW(errmanage(context, error, "makecard", OnError::Abort), Aborted);
  EXPECT_THAT(host.messages, ElementsAre("bad\n代码段为:\nx=(\n无法正常运行\n将返回程序点makecard继续运行"));
}

TEST_F(LongRun, EscapeInterruptsScriptsOnly) {
  // The first Escape is used up outside any script and raises no question. The other two meet the
  // endless loop: No continues it and Yes ends it.
  host.escapes = 3;
  poll_long_run(context);
  host.answers = {Answer::No, Answer::Yes};
  const InterruptibleRun run(context, ScriptRun::Detection);
  EXPECT_THROW(context.interpreter.run(Program("do while .t.\r\nenddo")), Aborted);
  EXPECT_THAT(host.questions, ElementsAre("是否中断检测", "是否中断检测"));
  EXPECT_EQ(host.log, "\r\n****本程序检测被中断\r\n");
  EXPECT_FALSE(context.executeready);
}

}  // namespace
}  // namespace quarn
