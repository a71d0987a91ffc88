/*
 * Runs whole programs and compares what they print, with a bar for each line end and any uncaught
 * error at the end. A program is compiled first, keeping its bad lines as errors that are raised
 * when control gets to them; the run then asks the handlers in RunOptions whether to go on, retry
 * or abort. The interpreter outlives each run, so attached programs, registered functions and
 * assigned public variables stay for later runs of the same test.
 */
#include "language_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using Programs = LanguageTest;

TEST_F(Programs, FlowOfControl) {
  // The loop variable keeps the value that ended the loop: 5, 3, 1 and then -1. The note behind a
  // function's header ends with its line in spite of the semicolon; joined to the next line, it
  // would swallow "if n<2".
  expect_outputs({
      {"if(1)=2\n?'a'\nelse\n?'b'\nendif ** it's over", "b|"},
      {"do case\ncase .f.\n?1\ncase .t.\n?2\ncase .t.\n?3\nothe\n?4\nendc", "2|"},
      {"for i=5 to 1 step -2\n??i\nnext\n?i", "531-1|"},
      {"i=0\nDO WHIL .t.\ni=i+1\nif i=2\nloop\nendif\nif i>3\nexit\nendif\n??i\nenddo", "13"},
      {"?f(20)\nfunction f(n) n的阶乘 [it's help;\nif n<2\nreturn 1\nendif\nreturn n*f(n-1)\nendf",
       "2432902008176640000|"},
      {"for i=1 to 2\n?i\nreturn\nendfor\n?'never'", "1|"},
  });
}

TEST_F(Programs, LinesCommentsAndDefines) {
  // A defined name is replaced in code but not inside quotes, so the last line becomes ?2* x,'两倍'
  // and prints 8 and the name itself.
  expect_outputs({
      {"  * it's a remark;\r\n?'a&&b' && it's cut\r\n?1+; && more\r\n2", "a&&b|3|"},
      {"#define 两倍 2*\n#define 显示 ?两倍 x,'两倍'\nx=4\n显示", "8 两倍|"},
      {"list=1\ndime skip(2)\nskip(2)=list\n?skip[2]", "1|"},
  });
}

TEST_F(Programs, VariablesAreDynamicallyScoped) {
  // A procedure sees and changes its caller's variables unless it declares its own, and what it
  // creates ends with it. In the row with store, f(a,@b) changes b alone and prints y as 1; "do f
  // with c" passes c by reference and leaves y at .F., which gives 1F and then 1 2 2.
  expect_outputs({
      {"x=1\ndo p\n?x\n?y\nproc p\nx=2\ny=3", "2|error 12"},
      {"x=1\ndo p\n?x\nproc p\nprivate x\nx=2\ndo q\nproc q\n?x", "2|1|"},
      {"x=1\ndo p\nproc p\nlocal x\nx=2\ndo q\n?x\nproc q\n?x", "1|2|"},
      {"do p\nproc p\npublic kept\nkept=5", ""},
      {"public kept\n?kept\nrelease kept\n?kept", "5|error 12"},
      {"store 1 to a,b,c\nf(a,@b)\ndo f with c\n?a,b,c\nfunc f\nlpar x,y\n??y\nx=2\ny=2", "1F1 2 2|"},
      {"f(1,2)\nfunc f(x)", "error 11"},
  });
}

TEST_F(Programs, Arrays) {
  // Elements lie row by row, so a(4) of a 2 by 3 array is a[2,1]. A custom function gets a copy of
  // an array unless it is passed with @.
  expect_outputs({
      {"dimension a(2,3)\na=0\na(2,1)=7\n?a(4),a[2,1],a(1,1)\ndime a(3,3)\n?a(2,1),a(3,3)", "7 7 0|7 F|"},
      {"loca array a[2]\nf(a)\n?a(2)\nf(@a)\n?a(2)\nfunc f(b)\nb(2)=1", "F|1|"},
      {"dime a(2,2)\n?a(1,3)", "error 31"},
      {"dime a(2)\na(0)=1", "error 31"},
      {"dime a(1e9,1e9)", "error 31"},
  });
}

TEST_F(Programs, Substitution) {
  // The dot ends the substituted name, so &n.1 becomes x1. Text that came from a substitution is
  // not substituted again, which leaves [&n] as it is and makes '&s' an error instead of an
  // endless loop.
  expect_outputs({
      {"n='x'\n&n.1=5\nline='?x1,[&n]'\n&line", "5 &n|"},
      {"dime e(2,1)\ne(1,1)='1>2'\ne(2,1)='2>1'\nfor i=1 to 2\nif(&e(i,1))\n?i\nendif\nendfor", "2|"},
      {"f='len'\n?&f('abc')", "3|"},
      {"s='&s'\n&s", "error 10"},
  });
}

TEST_F(Programs, Tables) {
  // Skipping back past the start stops at record 1, but going to record 4 of three is an error. A
  // record marked as deleted is still found and listed, with a star.
  expect_outputs({
      {"use data\\staff.dbf\nscan for 工资>1000\n??trim(staff.姓名)\nendscan\n?eof()", "张三王五T|"},
      {"use ('staff')\nloca for 工资=800\n??recno()\nskip\n??recno()\nskip -9\n??recno()\ngo bott\n??recno()\ngo 4",
       "2313error 31"},
      {"use staff alias a\nselect 0\nuse staff alias b\ngo 3\nsele a\n?recno(),recno('b')\nuse\n?工资", "1 3|error 12"},
      {"use staff\nlist 姓名,工资 for recno()<3", "记录号   姓名    工资|     1   张三 1200.50|     2 * 李四  800.00|"},
      {"use staff\ngo 3\ndisp off", " 姓名    工资 入职| 王五 3000.00 2021.06.01|"},
      {"list", "error 52"},
      {"use missing", "error 1"},
  });
}

TEST_F(Programs, CustomFunctionsSeeTheCallersRecordAndLeaveItInPlace) {
  interpreter.attach(Program("func 占比\nown=工资\nsum=0\nscan\nsum=sum+工资\nendscan\nuse staff\nreturn own/sum"_gbk));
  scope.open("t", staff).move_to(2);
  // 3000/5000.50 is about 0.59994, so with record 3 the sum is 62.99. The scan and the "use"
  // inside the function must leave the caller's cursor on its third row.
  EXPECT_EQ(shown("占比()*100+recno()"), "62.99");
  // Without its first column the table holds 工资 at another index, so the attached function has to
  // find the field anew.
  staff.drop_column(0);
  EXPECT_EQ(shown("占比()"), "0.60");
}

TEST_F(Programs, BadLinesAreListedAndRaisedWhenReached) {
  const std::string source =
      "?1\nif .f.\nzap\nendif\nx=1+\nexit\nendif\nif 1+\n?2\nelse\n?3\nendif\n?4\nfor i=1 to 2\n?5";
  const Program program(source);
  std::vector<std::size_t> lines;
  for (const CompileError& error : program.errors()) lines.push_back(error.line);
  EXPECT_THAT(lines, ElementsAre(3, 5, 6, 7, 8, 14));
  EXPECT_TRUE(begins_with(program.error_listing(), "zap\r\n第3行出错:"_gbk));
  EXPECT_EQ(output_of(source), "1|error 10");
  // Going on after a damaged "if" skips both of its branches, and going on after the unclosed loop
  // skips its body, so neither 2, 3 nor 5 is printed.
  EXPECT_EQ(output_of(source, {.on_error = [](const Error&) { return ErrorAction::GoOn; }}), "1|4|");
  EXPECT_EQ(output_of("zap"), "error 16");
}

TEST_F(Programs, HandlerGoesOnRetriesOrAborts) {
  const std::string source = "do p\n?'end'\nproc p\nlocal own\n?missing\n?'after'";
  std::string statement;
  const auto answering = [&](ErrorAction action) {
    // The action is captured by value because the handler runs after answering() has returned and
    // its parameter is gone.
    return RunOptions{.on_error = [&, action](const Error& error) {
      statement = error.statement();
      // The variable must exist before the statement is tried again; without it each retry would
      // fail and ask once more.
      if (action == ErrorAction::Retry) interpreter.assign("missing", Value(1));
      return action;
    }};
  };
  EXPECT_EQ(output_of(source, answering(ErrorAction::GoOn)), "after|end|");
  EXPECT_EQ(statement, "?missing");
  EXPECT_EQ(output_of(source, answering(ErrorAction::Retry)), "1|after|end|");
  EXPECT_EQ(output_of(source, answering(ErrorAction::Abort)), "aborted");
  // An abort in the middle of p must still remove the local variables of p.
  EXPECT_FALSE(interpreter.variable("own"));

  // try_evaluate() reports the failure to its caller and doesn't ask the run's handler, whose
  // answer would have been to abort.
  interpreter.functions().add("works",
                              [&](std::string_view text) { return interpreter.try_evaluate(text).has_value(); });
  EXPECT_EQ(output_of("?works('f()')\nfunc f\n?missing", answering(ErrorAction::Abort)), "F|");
}

TEST_F(Programs, AnErrorCarriesTheLineOfTheRunProgramsStatement) {
  const std::string source =
      "x=0\nfor i=1 to 2\n?i\ny=1+'a'\nendfor\ndo while x<1\nx='a'\nenddo\ndo p\ndo case\ncase 1+'a'\nendcase\n"
      "do q\nproc p\n?missing";
  interpreter.attach(Program("proc q\n?missing"));
  std::vector<std::size_t> lines;
  output_of(source, {.on_error = [&](const Error& error) {
                       lines.push_back(error.line());
                       return ErrorAction::GoOn;
                     }});
  // p stands on the program's lines; q, of an attached file, goes by the line of the statement that called it.
  EXPECT_THAT(lines, ElementsAre(4, 4, 6, 15, 11, 13));
}

TEST_F(Programs, EscapeStopsAnEndlessLoop) {
  escape_pressed = true;
  int asked = 0;
  // The key counts as pressed at each poll, and the run goes on until on_escape answers true, here
  // at the third question.
  EXPECT_EQ(output_of("do while .t.\nenddo", {.on_escape = [&] { return ++asked == 3; }}), "aborted");
  EXPECT_EQ(asked, 3);
}

TEST_F(Programs, RunawayNestingEndsInAnError) {
  // This recursion passes through C++ and the evaluator in turn, so the depth has to be counted
  // across both. Three hundred levels of an ordinary function must still fit.
  interpreter.functions().add("again", [&] { return interpreter.evaluate("again()"); });
  expect_outputs({{"f()\nfunc f\nreturn f()+1", "error 103"},
                  {"again()", "error 103"},
                  {"?f(300)\nfunc f(n)\nreturn iif(n=0,0,f(n-1)+1)", "300|"}});
  EXPECT_EQ(output_of(repeated("if .t.\n", 100'000) + repeated("endif\n", 100'000)), "error 10");
}

TEST_F(Programs, TakeArgumentsAndCaptureOutput) {
  std::string captured;
  const RunOptions options{.print = [&](std::string_view text) { captured += text; }, .arguments = {2}};
  // The parameter n belongs to the run and is gone after it, whereas execute() leaves its variable
  // behind.
  EXPECT_EQ(interpreter.run(Program("parameters n\n?n\nreturn n*2"), options).display_text(), "4");
  EXPECT_EQ(captured, "2\r\n");
  interpreter.execute("stays=3");
  expect_values({{"stays", "3"}, {"n", "error 12"}});
}

}  // namespace
}  // namespace quarn
