#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using ScriptRunnerTest = ScriptTest;

TEST_F(ScriptRunnerTest, ReportsAFinishedRun) {
  EXPECT_TRUE(mpr_doprogram(engine, "*a", "t", RunExtent::ToEnd));
  EXPECT_TRUE(mpr_doprogram(engine, "", "t", RunExtent::ToCursor));
  EXPECT_THAT(take_log(), testing::StartsWith("程序t于时间:2024.03.15 09:30:00开始编译并运行\na\n"
                                              "程序t于时间2024.03.15 09:30:00结束运行,耗时0秒\n\n"));
  EXPECT_THAT(host.messages, ElementsAre("报告:全部过程程序t执行完毕", "报告:!!!已将该过程执行至当前光标所在的位置"));
  EXPECT_EQ(host.wait_messages.back(), "");
}

TEST_F(ScriptRunnerTest, TheWaitMessageStaysUpUntilTheRunEnds) {
  // After a box, and after a command's own wait message, the run's shows again.
  context.interpreter.functions()
      .add("busy",
           [&] {
             context.host.wait_message("忙"_gbk);
             context.host.message("信"_gbk);
             context.host.wait_message("");
           })
      .with_side_effects();
  host.answers = {Answer::Yes};
  run("暂停执行程序('一')\nbusy()");
  const std::string note = "程序t正在运行....(按ESC键中止运行.)";
  EXPECT_THAT(host.wait_messages, ElementsAre("正在编译程序文件t,请耐心等待", note, note, "忙", "忙", note, ""));
  EXPECT_TRUE(finished);
  // Not after the run.
  context.host.message("信"_gbk);
  EXPECT_EQ(host.wait_messages.size(), 7u);
}

TEST_F(ScriptRunnerTest, AnErrorAsksWhetherToGoOn) {
  host.answers = {Answer::No, Answer::No, Answer::Yes};
  EXPECT_EQ(run("if(bad)\n*甲\nelse\n*乙\nendif\n文件操作\n*丙\nx=1+'a'\n*丁"), "丙\n");
  EXPECT_THAT(host.questions[1], HasSubstr("源文件名"));
  EXPECT_THAT(host.questions[2], EndsWith("\r代码段为:\rx=1+'a'\r脚本第8行:x=1+'a'\n是否中止执行？"));
  EXPECT_THAT(host.messages, ElementsAre("请调试有关程序\n脚本第8行:x=1+'a'"));
}

TEST_F(ScriptRunnerTest, AFailureNamesTheLineOfTheScript) {
  const std::string comment_and_loop = "*注释开始\n说明\n*注释结束\n枚举开始(甲,\n乙)\n*甲\n";
  host.answers = {Answer::No, Answer::Yes};
  run(comment_and_loop + "if({{1+'a'}})\nendif\n枚举结束");
  ASSERT_EQ(host.questions.size(), 2u);
  EXPECT_THAT(host.questions[0], EndsWith("\r脚本第7行:if({{1+'a'}})\n是否中止执行？"));
  EXPECT_THAT(host.questions[0], Not(HasSubstr("代码段为:\rif({{")));
  EXPECT_EQ(host.questions[1], host.questions[0]);

  host.answers = {Answer::Yes};
  const std::string definition = "段内自定义([*条件.在职]=状态=\"在职\")\n";
  run(definition + comment_and_loop + "do 无此函数\n枚举结束");
  EXPECT_THAT(host.questions.back(), EndsWith("\r脚本第8行:do 无此函数\n是否中止执行？"));

  host.answers = {Answer::No};
  run(comment_and_loop + "乱 写\n枚举结束");
  EXPECT_THAT(to_utf8(contents(compiler_error_file(context))), HasSubstr("行出错:"));
  EXPECT_THAT(to_utf8(contents(compiler_error_file(context))), HasSubstr("\r\n脚本第7行:乱 写\r\n"));
}

TEST_F(ScriptRunnerTest, ACommandThatStopsTheRunNamesTheLineOfTheScript) {
  store("x", "BH C(1), X N(4)", {"a|1"});
  // Aborts at once.
  EXPECT_THAT(run("*甲\n*\n数据表名称=[x]\n计算范围=[]\n数据表与计算范围中所含表的关联字段表达式=[]\n"
                  "若有重复的记录只处理第一个=否\n计算公式=[x=<<无此表.dbf>>.(x*2)]\n"
                  "数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n表字段计算\n*乙"),
              Not(HasSubstr("乙")));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_THAT(host.messages[0], HasSubstr("tj0不存在文件:"));
  EXPECT_EQ(host.messages[1], "请调试有关程序\n脚本第10行:表字段计算");

  // Reports and lets the rest run.
  EXPECT_EQ(run("*甲\ncopydbftoxls('o.xlsx','无此表')\n*乙\nx=1"), "甲\n乙\n");
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_THAT(host.messages[0], HasSubstr("不能形成"));
  EXPECT_EQ(host.messages[1], "请调试有关程序\n脚本第2行:copydbftoxls('o.xlsx','无此表')");

  // A later Escape stops the run at its own line, which the closing message names.
  context.interpreter.functions().add("escape", [&] { ++host.escapes; }).with_side_effects();
  host.questions.clear();
  host.answers = {Answer::Yes};
  EXPECT_EQ(run("*甲\ncopydbftoxls('o.xlsx','无此表')\n*乙\nescape()\n*丙"), "甲\n乙\n\n****本程序执行被中断\n");
  EXPECT_EQ(host.messages.back(), "请调试有关程序\n脚本第4行:escape()");
  EXPECT_THAT(host.questions, ElementsAre("是否中断执行"));
  host.escapes = 0;
}

TEST_F(ScriptRunnerTest, AFunctionOfTheScriptNamesItsOwnLines) {
  context.interpreter.functions().add("escape", [&] { ++host.escapes; }).with_side_effects();
  context.interpreter.attach(Program("function g\nx=1+'a'\nreturn 1"));
  struct Case {
    std::string script;
    std::string log;
    std::string named;     // in the closing message
    std::string question;  // the question asked, from its statement on
  };
  const std::string f = "\n*乙\nfunction f\n*丙\n";
  const std::string error = "x=1+'a'\r脚本第6行:x=1+'a'\n是否中止执行？";
  for (const auto& [script, log, named, question] : std::vector<Case>{
           {"*甲\nf()" + f + "x=1+'a'", "甲\n丙\n", "脚本第6行:x=1+'a'", error},
           {"*甲\ndo f" + f + "x=1+'a'\n*丁", "甲\n丙\n", "脚本第6行:x=1+'a'", error},
           {"*甲\nx=f()" + f + "escape()\ny=1", "甲\n丙\n\n****本程序执行被中断\n", "脚本第6行:escape()",
            "是否中断执行"},
           {"*甲\nf()" + f + "copydbftoxls('o.xlsx','无此表')\n*丁", "甲\n丙\n丁\n乙\n",
            "脚本第6行:copydbftoxls('o.xlsx','无此表')", ""},
           // The custom function file's lines are not the script's: its statements go by the calling line.
           {"*甲\ng()\n*乙", "甲\n", "脚本第2行:g()", "x=1+'a'\r脚本第2行:g()\n是否中止执行？"},
       }) {
    host.questions.clear();
    host.answers = {Answer::Yes};
    EXPECT_EQ(run(script), log) << script;
    EXPECT_EQ(host.messages.back(), "请调试有关程序\n" + named) << script;
    if (question.empty()) {
      EXPECT_THAT(host.questions, testing::IsEmpty()) << script;
      host.answers.clear();
    } else {
      ASSERT_EQ(host.questions.size(), 1u) << script;
      EXPECT_THAT(host.questions[0], EndsWith(question)) << script;
    }
  }
}

// The cause is told, and the line; that no file was made, only for a card listing.
TEST_F(ScriptRunnerTest, AFailedQueryIsToldWithItsLine) {
  store("x", "BH C(1), X N(4)", {"a|1"});
  const auto query = [](std::string_view style, std::string_view rows, std::string_view groups) {
    return "*甲\n*\n查询_标题名=[题]\n查询_记录集=[<<x>>(无此字段=1)]\n查询_输出样式=" + std::string(style) +
           "\n查询_表式_表头分组字段=[]\n查询_表式_表肩分组字段=[" + std::string(rows) +
           "]\n查询_表式_表体合计字段=[]\n查询_表式_表肩压缩分组=否\n查询_表式_禁止汇总个数_NUM=否\n"
           "查询_凭证式_分组汇总字段=[" +
           std::string(groups) +
           "]\n查询_凭证式_输出字段=[]\n查询_凭证式_合计字段=[]\n查询_凭证式_每行记录数=1\n"
           "查询_凭证式_分组时重新排序否=0\n查询_凭证式_打印方式=不分页打印\n查询_输出文件名=[o.txt]\n记录集查询输出\n*"
           "乙";
  };
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"表式汇总", "BH", "", false}, {"表式汇总", "", "", false}, {"清单式输出", "", "BH", true}};
  for (const auto& [style, rows, groups, card] : cases) {
    SCOPED_TRACE(std::string(style) + rows + groups);
    EXPECT_EQ(run(query(style, rows, groups)), "甲\n乙\n");
    ASSERT_EQ(host.messages.size(), card ? 3u : 2u);
    EXPECT_THAT(host.messages.front(), HasSubstr("无此字段"));
    EXPECT_THAT(host.messages[1], card ? StartsWith("未形成文件") : StartsWith("请调试有关程序"));
    EXPECT_THAT(host.messages.back(), EndsWith("脚本第18行:记录集查询输出"));
  }
}

TEST_F(ScriptRunnerTest, ABadLineIsListedBeforeAnythingRuns) {
  host.answers = {Answer::No};
  EXPECT_EQ(run("*甲\n乱 写"), "");
  EXPECT_THAT(host.messages, ElementsAre("请调试有关程序"));
  EXPECT_THAT(to_utf8(contents(compiler_error_file(context))), HasSubstr("乱 写"));

  // The bad line fails when it is reached; the run goes on past it, and says so at its end.
  host.answers = {Answer::Yes, Answer::No};
  EXPECT_EQ(run("*甲\n乱 写\n*乙"), "甲\n乙\n****本程序有1个步骤出错未能完成\n");
  EXPECT_FALSE(finished);
  EXPECT_THAT(host.messages, ElementsAre("报告:过程程序t已运行至程序结束,但有1个步骤出错未能完成\n请调试有关程序"));
  run("");
  EXPECT_FALSE(file_exists(context.files, compiler_error_file(context)));
}

// A statement whose command tells of its failure in a box alone still did not do its work: the run goes on past it,
// and says so at its end. A command that only found nothing to do, or was told not to, did not fail.
// The statement 表字段计算 on the table t with the formulas, ending with a comment line.
std::string calculation(const std::string& formulas) {
  return "*\n数据表名称=[t]\n计算范围=[]\n数据表与计算范围中所含表的关联字段表达式=[]\n若有重复的记录只处理第一个=否\n"
         "计算公式=[" +
         formulas + "]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n表字段计算\n*\n";
}

TEST_F(ScriptRunnerTest, AStepThatFailedWithAMessageIsCountedAtTheEnd) {
  const std::string deduction =
      "*\n操作类型=扣减\n扣补目的表=[无此表]\n扣补目的表范围=[]\n扣补构成字段表达式=[x]\n扣补来源表=[t]\n"
      "扣补来源表范围=[]\n扣补处理号=1\n扣补处理\n*\n";
  const std::string copy = "*\n源文件名=\"a.txt\"\n操作方式=复制\n目标文件名=\"b.txt\"\n文件操作\n*\n";
  struct Case {
    std::string script;
    std::deque<Answer> answers;
    std::size_t failed;  // steps
  };
  const Case cases[] = {
      {calculation("x=x+<<$<<t>>,bh,x>>.x"), {}, 1},
      {"枚举开始(1,2)\n" + calculation("x=x+'a'") + "枚举结束\n", {}, 2},
      {"tj('t','.t.',chr(17)+'x=x+\"a\"','','',0,.t.)\n", {}, 1},
      {deduction, {}, 1},
      // One step, whose failure is also its error: the question is answered 否.
      {"清空文件('held.dbf')\n", {Answer::No}, 1},
      // Nothing to do, and an overwrite refused.
      {"清空文件('无此表.dbf')\n" + copy, {Answer::No}, 0},
      {calculation("x=x+1"), {}, 0},
  };
  write_file(context.files, program_folder / "a.txt", "a");
  write_file(context.files, program_folder / "b.txt", "b");
  const FileLock lock = context.locks.acquire(store("held", "X N(4)", {"1"}), Access::Window);
  for (const Case& c : cases) {
    store("t", "BH C(2), X N(4)", {"01|1", "02|2"});
    host.answers = c.answers;
    const std::string log = run("*甲\n" + c.script + "*乙");
    EXPECT_THAT(log, AllOf(StartsWith("甲\n"), HasSubstr("乙\n"))) << c.script;
    EXPECT_EQ(finished, c.failed == 0) << c.script;
    EXPECT_THAT(host.answers, testing::IsEmpty()) << c.script;
    const std::string failed = std::to_string(c.failed) + "个步骤出错未能完成";
    EXPECT_EQ(host.messages.back(), c.failed == 0 ? "报告:全部过程程序t执行完毕"
                                                  : "报告:过程程序t已运行至程序结束,但有" + failed + "\n请调试有关程序")
        << c.script;
    if (c.failed > 0) {
      EXPECT_THAT(log, EndsWith("****本程序有" + failed + "\n")) << c.script;
    }
  }
  EXPECT_EQ(contents(program_folder / "b.txt"), "b");
}

TEST_F(ScriptRunnerTest, EscapeAndPauseStopOnlyWhenConfirmed) {
  context.interpreter.functions().add("escape", [&] { ++host.escapes; }).with_side_effects();
  host.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(run("escape()\n*甲\nescape()\n*乙"), "甲\n\n****本程序执行被中断\n");
  EXPECT_FALSE(finished);

  host.answers = {Answer::Yes, Answer::No};
  EXPECT_EQ(run("暂停执行程序('一')\n*甲\n暂停执行程序('二')\n*乙"), "甲\n");
  EXPECT_EQ(host.questions.back(), "二\n\n是否继续执行程序?");
  EXPECT_THAT(host.messages, ElementsAre("请调试有关程序\n脚本第3行:暂停执行程序('二')"));
}

TEST_F(ScriptRunnerTest, EscapeOnABoxOfTheRunIsTheRunsEscape) {
  const auto missing_table_times = [](int count) {
    return "枚举开始(=(" + std::to_string(count) +
           "))\n*\n数据表名称=[无此表]\n计算范围=[]\n数据表与计算范围中所含表的关联字段表达式=[]\n"
           "若有重复的记录只处理第一个=否\n计算公式=[x=1]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n"
           "表字段计算\n*\n枚举结束";
  };
  host.escaped_boxes = 1;
  host.answers = {Answer::Yes};
  EXPECT_THAT(run(missing_table_times(50)), EndsWith("\n****本程序执行被中断\n"));
  EXPECT_FALSE(finished);
  EXPECT_THAT(host.questions, ElementsAre("是否中断执行"));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_THAT(host.messages[0], HasSubstr("不存在文件:"));
  EXPECT_EQ(host.messages[1], "请调试有关程序\n脚本第10行:表字段计算");

  // Escape gives the question whether to interrupt no answer: it waits for Yes or No.
  host.questions.clear();
  host.escaped_boxes = 2;
  host.answers = {Answer::No};
  run(missing_table_times(3));
  EXPECT_THAT(host.questions, ElementsAre("是否中断执行"));
  EXPECT_EQ(host.messages.size(), 4u);
  EXPECT_THAT(host.messages.back(), HasSubstr("但有3个步骤出错未能完成"));
  EXPECT_FALSE(finished);

  // Escape gives a question no answer: told to go on, the run asks it again.
  context.interpreter.functions()
      .add("ask", [&] { return context.host.ask({.text = "问"_gbk}) == Answer::Yes; })
      .with_side_effects();
  host.questions.clear();
  host.escaped_boxes = 1;
  host.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(run("ask()\n*甲"), "甲\n");
  EXPECT_THAT(host.questions, ElementsAre("问", "是否中断执行", "问"));
  EXPECT_TRUE(finished);

  // The run's own questions whether to stop: Escape on the pause is an answer other than Yes, and gives the question
  // after an error none.
  host.questions.clear();
  host.escaped_boxes = 1;
  EXPECT_EQ(run("暂停执行程序('一')\n*甲"), "");
  EXPECT_THAT(host.questions, ElementsAre("一\n\n是否继续执行程序?"));
  EXPECT_THAT(host.messages, ElementsAre("请调试有关程序\n脚本第1行:暂停执行程序('一')"));
  host.questions.clear();
  host.escaped_boxes = 1;
  host.answers = {Answer::Yes};
  EXPECT_EQ(run("x=1+'a'\n*甲"), "");
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_THAT(host.answers, testing::IsEmpty());
}

// The log tells what the table holds, whether the user stops the run at a failure of a formula, in the middle of one,
// or lets the failure end the statement alone: the items done, and the records done of the item that stopped, stay.
TEST_F(ScriptRunnerTest, AfterAStopTheLogTellsWhatTheTableHolds) {
  context.interpreter.attach(Program("function f\nparameters x\nif x>1500\n暂停执行程序('停')\nendif\nreturn x+1"_gbk));
  const auto append = [](const std::string& formulas) {
    return "*\n数据表名称=[t]\n欲追加的记录集=[<<t>>]\n是否计算并追加后按主键值汇总=否\n"
           "是否将所追加的记录集的所有字段合并到数据表中=否\n限定追加记录集的字段列表=[]\n公式列表=[" +
           formulas + "]\n追加记录集\n*";
  };
  const std::string both_done =
      "......计算字段[工资]原值6000.00=>现值6003.00(差额：3.00)\n"
      "    ----- 目标表所涉及记录个数3个\n";
  const std::string first_done = "......计算字段[工资]原值6000.00=>现值6001.00(差额：1.00)\n";
  // The run that went on past the failed statement says so at its end.
  const std::string failed = "****本程序有1个步骤出错未能完成\n";
  struct Case {
    std::string script;
    int escaped_boxes;
    std::deque<Answer> answers;
    std::string table;
    std::string logged;  // from the first item's total
    bool finished;
  };
  const Case cases[] = {
      // 确定 on the failure: the statement ends, the run goes on to its end, a failed one.
      {calculation("工资=工资+1,部门=部门+1"), 0, {}, "1001.00|甲; 2001.00|乙; 3001.00|丙", both_done + failed, false},
      // Escape on it, and 否: the same.
      {calculation("工资=工资+1,部门=部门+1"),
       1,
       {Answer::No},
       "1001.00|甲; 2001.00|乙; 3001.00|丙",
       both_done + failed,
       false},
      // Escape on it, and 是: the run stops there.
      {calculation("工资=工资+1,部门=部门+1"),
       1,
       {Answer::Yes},
       "1001.00|甲; 2001.00|乙; 3001.00|丙",
       both_done + "\n****本程序执行被中断\n",
       false},
      // A failure in the middle of the first item.
      {calculation("工资=iif(工资>1500,1/'a',工资+1),部门=部门+1"),
       0,
       {},
       "1001.00|甲; 2000.00|乙; 3000.00|丙",
       first_done + "    ----- 目标表所涉及记录个数3个\n" + failed,
       false},
      // A pause there, answered 否.
      {calculation("工资=f(工资),部门=部门+1"),
       0,
       {Answer::No},
       "1001.00|甲; 2000.00|乙; 3000.00|丙",
       first_done,
       false},
      {"tj('t','.t.',chr(17)+'工资=f(工资)','','',0,.t.)",
       0,
       {Answer::No},
       "1001.00|甲; 2000.00|乙; 3000.00|丙",
       first_done,
       false},
      // The records that a statement appends, computed as far as the formulas went.
      {append("工资=工资+1,部门=部门+1"),
       0,
       {},
       "1000.00|甲; 2000.00|乙; 3000.00|丙; 1001.00|甲; 2001.00|乙; 3001.00|丙",
       both_done + failed,
       false},
      {append("工资=f(工资),部门=部门+1"),
       0,
       {Answer::No},
       "1000.00|甲; 2000.00|乙; 3000.00|丙; 1001.00|甲; 2000.00|乙; 3000.00|丙",
       first_done,
       false},
  };
  for (const Case& c : cases) {
    store("t", "工资 N(8,2), 部门 C(2)", {"1000|甲", "2000|乙", "3000|丙"});
    host.escaped_boxes = c.escaped_boxes;
    host.answers = c.answers;
    const std::string log = run(c.script);
    EXPECT_EQ(text_of(stored("t")), c.table) << c.script << c.escaped_boxes;
    EXPECT_EQ(log.substr(std::min(log.find("......"), log.size())), c.logged) << c.script << c.escaped_boxes;
    EXPECT_EQ(finished, c.finished) << c.script;
    EXPECT_THAT(host.answers, testing::IsEmpty());
  }
}

TEST_F(ScriptRunnerTest, AStopWhileTranslatingEndsTheRunAsInterrupted) {
  // A loop count computed by a custom function that pauses.
  context.interpreter.attach(Program("function cf\n暂停执行程序('停')\nreturn 2"_gbk));
  const std::string script = "枚举开始(=(cf()))\n*甲\n枚举结束";
  host.answers = {Answer::No};
  ASSERT_NO_THROW(run(script));
  EXPECT_FALSE(finished);
  EXPECT_THAT(host.messages, ElementsAre("请调试有关程序"));
  EXPECT_EQ(host.wait_messages.back(), "");
}

TEST_F(ScriptRunnerTest, ACheckHeedsEscapeFromItsFirstStepAndTellsOfAStop) {
  const std::vector<std::string> prefixes = {"数据表名称="_gbk};
  const auto detect = [&](const std::string& script) {
    host.messages.clear();
    host.questions.clear();
    host.wait_messages.clear();
    std::vector<std::string> lines;
    bool finished = false;
    EXPECT_NO_THROW(finished = mpr_doprogram(engine, script_text(script), prefixes,
                                             [&](std::string_view line) { lines.push_back(to_utf8(line)); }));
    EXPECT_EQ(host.wait_messages.back(), "");
    return finished ? std::optional(lines) : std::nullopt;
  };
  const std::string note = "本程序正在检测相关数据....(按ESC键停止检测.)";
  // Loop counts computed by custom functions, one that pauses and one that takes long.
  context.interpreter.attach(Program("function cf\n暂停执行程序('停')\nreturn 2\nfunction long\nx=1\nreturn 2"_gbk));
  const std::string body = "))\n数据表名称=[a]\n枚举结束";

  host.answers = {Answer::No};
  EXPECT_EQ(detect("枚举开始(=(cf()" + body), std::nullopt);
  EXPECT_THAT(host.questions, ElementsAre("停\n\n是否继续执行程序?"));
  EXPECT_THAT(host.messages, ElementsAre("本程序检测被中断"));
  EXPECT_EQ(host.wait_messages.front(), note);

  host.escapes = 1;
  host.answers = {Answer::Yes};
  EXPECT_EQ(detect("枚举开始(=(long()" + body), std::nullopt);
  EXPECT_THAT(host.questions, ElementsAre("是否中断检测"));
  EXPECT_THAT(host.messages, ElementsAre("本程序检测被中断"));
  EXPECT_THAT(take_log(), HasSubstr("\n****本程序检测被中断\n"));

  // Told to go on, it does.
  host.escapes = 1;
  host.answers = {Answer::No};
  EXPECT_THAT(detect("枚举开始(=(long()" + body).value(), ElementsAre("数据表名称=[a]", "数据表名称=[a]"));
  // Stopped in its run, it names the line.
  context.interpreter.functions()
      .add("escape", [&] { return Value(std::to_string(++host.escapes)); })
      .with_side_effects();
  host.answers = {Answer::Yes};
  EXPECT_EQ(detect("枚举开始(甲,=escape())\n数据表名称=[甲]\n枚举结束"), std::nullopt);
  EXPECT_THAT(host.messages, ElementsAre("本程序检测被中断\n脚本第1行:枚举开始(甲,=escape())"));
  // Stopped at a key line, it names the statement that the key belongs to, as a stopped run would. Escape is heard
  // some statements after it is pressed, so there are keys enough.
  const auto stopped_at = [&](const std::string& script) {
    host.messages.clear();
    host.answers = {Answer::Yes};
    EXPECT_FALSE(mpr_doprogram(engine, script_text(script), prefixes, [&](std::string_view) { host.escapes = 1; }));
    return join(host.messages, "|");
  };
  std::string keys;
  for (int line = 0; line < 3000; ++line) keys += "数据表名称=[a]\n";
  for (const std::string statement : {"表字段计算", " 表字段计算 "}) {
    EXPECT_EQ(stopped_at("*甲\n" + keys + "计算范围=[]\n" + statement + "\n*乙"),
              "本程序检测被中断\n脚本第3003行:" + statement);
  }
  // A key line without its statement is named itself.
  EXPECT_THAT(stopped_at(keys + "*乙"), AllOf(StartsWith("本程序检测被中断\n脚本第"), EndsWith("行:数据表名称=[a]")));
}

TEST_F(ScriptRunnerTest, ARunHeedsEscapeWhileItsLoopsAreExpanded) {
  context.interpreter.attach(Program("function long\nx=1\nreturn 2"_gbk));
  host.escapes = 1;
  host.answers = {Answer::Yes};
  const std::string log = run("枚举开始(=(long()))\n*甲\n枚举结束\n*乙");
  EXPECT_THAT(log, AllOf(HasSubstr("\n****本程序执行被中断\n"), Not(HasSubstr("甲")), Not(HasSubstr("乙"))));
  EXPECT_FALSE(finished);
  EXPECT_THAT(host.questions, ElementsAre("是否中断执行"));
  EXPECT_THAT(host.messages, ElementsAre("请调试有关程序"));
}

TEST_F(ScriptRunnerTest, AnEscapeDuringACommandNamesItsLine) {
  // A command that may take long is followed by a poll, before the loop head or the next line runs.
  context.interpreter.functions().add("escape", [&] { ++host.escapes; }).with_side_effects();
  for (const auto& [script, line] : {std::pair{"枚举开始(=(3))\n*甲\nescape()\n枚举结束", "脚本第3行:escape()"},
                                     {"for i=1 to 3\nescape()\nendfor", "脚本第2行:escape()"},
                                     {"escape()\n*乙", "脚本第1行:escape()"}}) {
    host.answers = {Answer::Yes};
    EXPECT_THAT(run(script), Not(HasSubstr("乙")));
    EXPECT_THAT(host.messages, ElementsAre("请调试有关程序\n" + std::string(line))) << script;
  }
}

TEST_F(ScriptRunnerTest, KeyVariablesLastForTheRunAndAreSeenByFormulas) {
  store("a", "BH C(2), X N(4)", {"01|1", "02|2"});
  run("step=10\n数据表名称=[a]\n计算范围=[x<step/5]\n数据表与计算范围中所含表的关联字段表达式=[]\n"
      "若有重复的记录只处理第一个=否\n计算公式=[x=x+step]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n"
      "表字段计算\n计算范围=[]\n表字段计算");
  EXPECT_EQ(text_of(stored("a")), "01|21; 02|12");
  EXPECT_THROW(eval("计算公式"), Error);
}

TEST_F(ScriptRunnerTest, TheRunRecordEndsOnEveryPath) {
  host.answers = {Answer::No};
  EXPECT_EQ(run("设定运行记录文件('no/r.txt')\n设定运行记录文件('a.txt')\n*1\n终止运行记录文件\n*2\n"
                "设定运行记录文件('b.txt')\n*3\n设定运行记录文件('c.txt')\n*4\n暂停执行程序('')"),
            "无法设定运行记录文件:no/r.txt\n运行记录文件设定为:a.txt\n1\n2\n运行记录文件设定为:b.txt\n3\n"
            "运行记录文件设定为:c.txt\n4\n");
  run("*5");
  EXPECT_EQ(
      contents(program_folder / "a.txt") + contents(program_folder / "b.txt") + contents(program_folder / "c.txt"),
      "1\r\n3\r\n4\r\n");
}

TEST_F(ScriptRunnerTest, EmptyingNeverTruncatesATable) {
  context.tables.write_accessory(store("a", "X N(4)", {"1"}), "formulas");
  const FileLock lock = context.locks.acquire(store("held", "X N(4)", {"1"}), Access::Window);
  const Path without_memo = store("memo", "X M", {"text"});
  delete_file(context.files, program_folder / "memo.fpt");
  const std::string bytes = contents(without_memo);
  write_file(context.files, program_folder / "t.txt", "text");

  // Each table that could not be emptied stops the run with a question; told to go on, it does.
  host.answers = {Answer::No, Answer::No};
  EXPECT_THAT(run("枚举开始(a.dbf,t.txt,no.txt,held.dbf,memo.dbf)\n清空文件(\"a.dbf\")"),
              testing::MatchesRegex("清空文件:a.dbf\n已清空或新建文件:t.txt\n\\*+文件:no.txt不存在\n"
                                    "\\*+文件:held.dbf未能清空.*\\*+文件:memo.dbf未能清空.*"));
  EXPECT_EQ(described(stored("a")), "X N(4): ");
  EXPECT_EQ(context.tables.read_accessory(program_folder / "a.dbf"), "formulas");
  EXPECT_EQ(contents(program_folder / "t.txt"), "");
  EXPECT_EQ(context.tables.header(program_folder / "held.dbf").row_count, 1);
  EXPECT_EQ(contents(without_memo), bytes);
  ASSERT_EQ(host.questions.size(), 2u);
  EXPECT_THAT(relative(host.questions[0]), StartsWith("文件正在使用中:held.dbf\r代码段为:\r"));
  EXPECT_THAT(relative(host.questions[1]), StartsWith("备注文件缺少或已损坏:memo.dbf\r代码段为:\r"));
}

TEST_F(ScriptRunnerTest, ReachesTheWindows) {
  std::vector<std::string> calls;
  // What fails in the editor is the user's, not the statement's.
  const auto edit_and_fail_an_export = [&](const Path& table) {
    calls.push_back(table.name());
    engine.report("表达式[x]无法计算"_gbk);
    context.executeready = false;
  };
  register_script_functions(engine,
                            {.edit_table = edit_and_fail_an_export, .request_exit = [&] { calls.push_back("exit"); }});
  store("a", "X N(4)");
  EXPECT_EQ(run("编缉数据表('a')\n编缉数据表('b')\n 程序结束\n*甲"), "编缉数据表:a\n编缉数据表:b\n");
  EXPECT_THAT(calls, ElementsAre("a.dbf", "b.dbf", "exit"));
  EXPECT_TRUE(finished);
  EXPECT_THAT(host.messages, testing::Contains("不能编缉该文件:b可能该文件正被使用或只读"));
}

}  // namespace
}  // namespace quarn
