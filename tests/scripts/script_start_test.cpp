#include "scripts/script_start.h"

#include <stdexcept>

#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "scripts/script_test.h"
#include "support/files/held_elsewhere.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// 工资 gets the amounts of 加班 and then of 奖金, by a loop that names only the first; the result is archived.
constexpr std::string_view kMonth =
    "枚举开始(加班,奖金)\n"
    "数据表名称=[工资]\n计算范围=[]\n数据表与计算范围中所含表的关联字段表达式=[]\n若有重复的记录只处理第一个=否\n"
    "计算公式=[实发=实发+<<加班>>.金额]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n表字段计算\n"
    "枚举结束\n"
    "源文件名=\"工*.dbf\"\n操作方式=复制\n目标文件名=\"存档/工*.dbf\"\n文件操作\n";

class ScriptStartTest : public ScriptTest {
 protected:
  ScriptStartTest() {
    store("工资", "BH C(2), 实发 N(8,2)", {"01|100"});
    store("加班", "BH C(2), 金额 N(8,2)", {"01|20"});
    store("奖金", "BH C(2), 金额 N(8,2)", {"01|3"});
    context.files.create_folders(program_folder / "存档"_gbk);
    store("存档/工资", "BH C(2), 实发 N(8,2)", {"01|0"});
  }

  bool start(std::string_view script) {
    host.log.clear();
    return run_script(engine, script_text(script), "t", RunExtent::ToEnd);
  }
  Path path(std::string_view name) { return program_folder / to_gbk(name); }
  std::string pay() { return text_of(stored("工资")); }
};

TEST_F(ScriptStartTest, NoRunStartsWhileAnotherProgramHoldsAFileThatItReadsOrChanges) {
  // A table that a loop reads, the table that the run changes, and a file that it copies over.
  for (const char* held : {"奖金.dbf", "工资.dbf", "存档/工资.dbf"}) {
    const HeldElsewhere other(path(held), Access::Window);
    EXPECT_FALSE(start(kMonth)) << held;
    EXPECT_THAT(host.questions, testing::IsEmpty());
    EXPECT_EQ(take_messages(),
              "不能运行:以下文件正被其他用户或程序使用\n" + std::string(held) + "\n请关闭相关文件后再运行");
    EXPECT_EQ(host.log, "");
  }
  EXPECT_EQ(pay(), "01|100.00");
  // Once they are free, it runs.
  host.answers = {Answer::Yes, Answer::Yes};
  EXPECT_TRUE(start(kMonth));
  EXPECT_THAT(host.questions.at(0), StartsWith("将要变动如下数据表:"));
  EXPECT_EQ(pay(), "01|123.00");
  EXPECT_EQ(text_of(stored("存档/工资")), "01|123.00");
}

// So that two runs on the same tables never interleave: the second one's test finds them held.
TEST_F(ScriptStartTest, ARunKeepsWhatItChangesFromOtherProgramsUntilItEnds) {
  std::vector<std::string> seen;
  context.interpreter.functions()
      .add("held_elsewhere",
           [&](const std::string& name) {
             try {
               const HeldElsewhere other(context.tables.locate(name), Access::Shared);
               seen.push_back(to_utf8(name) + " free");
             } catch (const std::runtime_error&) {
               seen.push_back(to_utf8(name) + " held");
             }
           })
      .with_side_effects();
  host.answers = {Answer::Yes, Answer::Yes};
  EXPECT_TRUE(
      start(std::string(kMonth) +
            "held_elsewhere('工资')\nheld_elsewhere('存档/工资')\nheld_elsewhere('奖金')\n"
            "数据表名称=[工资]\n计算范围=[]\n数据表与计算范围中所含表的关联字段表达式=[]\n"
            "若有重复的记录只处理第一个=否\n计算公式=[实发=实发*2]\n"
            "数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[结果]\n表字段计算\nheld_elsewhere('结果')"));
  // What it only reads stays open to others.
  EXPECT_THAT(seen, ElementsAre("工资 held", "存档/工资 held", "奖金 free", "结果 held"));
  EXPECT_EQ(text_of(stored("结果")), "01|246.00");
  EXPECT_NO_THROW(HeldElsewhere(path("工资.dbf"), Access::Exclusive));
  EXPECT_NO_THROW(HeldElsewhere(path("结果.dbf"), Access::Exclusive));
}

// Taken by another program after the run started, a table stops the run at the statement that needs it.
TEST_F(ScriptStartTest, ATableThatCannotBeOpenedStopsTheRunWithAQuestion) {
  const std::string bonus = path("奖金.dbf").text();
  {
    const HeldElsewhere other(path("奖金.dbf"), Access::Exclusive);
    host.answers = {Answer::Yes};
    run(kMonth);
    EXPECT_FALSE(finished);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(to_gbk(host.questions[0]), "不能打开文件:"_gbk + bonus +
                                             "\n请关闭相关文件\r代码段为:\r表字段计算()\r"_gbk +
                                             "脚本第9行:表字段计算\n是否中止执行？"_gbk);
    EXPECT_THAT(host.messages, ElementsAre(StartsWith("请调试有关程序\n脚本第9行:")));
    // The statement before it had been done; nothing after it was.
    EXPECT_EQ(pay(), "01|120.00");
    EXPECT_EQ(text_of(stored("存档/工资")), "01|0.00");

    // Told to go on, the run does the rest, and its end says what failed.
    host.questions.clear();
    host.answers = {Answer::No, Answer::Yes};
    EXPECT_THAT(run(kMonth), testing::HasSubstr("****本程序有1个步骤出错未能完成\n"));
    EXPECT_FALSE(finished);
    EXPECT_THAT(host.messages, ElementsAre("报告:过程程序t已运行至程序结束,但有1个步骤出错未能完成\n请调试有关程序"));
    EXPECT_EQ(pay(), "01|140.00");
  }
  const HeldElsewhere other(path("工资.dbf"), Access::Exclusive);
  host.questions.clear();
  host.answers = {Answer::Yes};
  run(kMonth);
  EXPECT_EQ(to_gbk(host.questions.at(0)), "无法打开数据表"_gbk + path("工资.dbf").text() +
                                              "\r代码段为:\r表字段计算()\r脚本第9行:表字段计算\n是否中止执行？"_gbk);
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace quarn
