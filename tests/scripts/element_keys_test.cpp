#include "editor/elements/key_check.h"
#include "platform/table/table_file.h"
#include "platform/table/table_store.h"
#include "scripts/commands/file_operation.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The element tables of the data folder, with the check that the program puts on them.
class ScriptElementKeysTest : public ScriptTest {
 protected:
  ScriptElementKeysTest() {
    settings.jbxx_key = "编号"_gbk;
    settings.jbxx_keylen = 4;
    settings.jbxx_recordname = "姓名"_gbk;
    settings.jbxx_recordnamelen = 8;
    store("人员.ry", "编号 C(4), 姓名 C(8)", {"0001|张三", "0002|李四"});
    store("人员.del", "删除时间 C(19), 删除原因 C(30), 编号 C(4), 姓名 C(8)", {"||0003|王五"});
    store("新人", "编号 C(4), 姓名 C(8)", {"0002|赵六"});
  }

  static std::string calculation(std::string_view formulas) {
    return "*\n数据表名称=[人员.ry]\n计算范围=[姓名=\"李四\"]\n数据表与计算范围中所含表的关联字段表达式=[]\n"
           "若有重复的记录只处理第一个=否\n计算公式=[" +
           std::string(formulas) + "]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n表字段计算\n*";
  }
  static std::string appending(std::string_view record_set) {
    return "*\n数据表名称=[人员.ry]\n欲追加的记录集=[" + std::string(record_set) +
           "]\n是否计算并追加后按主键值汇总=否\n是否将所追加的记录集的所有字段合并到数据表中=否\n"
           "限定追加记录集的字段列表=[]\n公式列表=[]\n追加记录集\n*";
  }
  // The error of a change that the check refuses.
  std::string refused(std::string_view repeat, std::string_view table = "人员.ry") {
    return "发现不应出现的重复的主键(编号)值：" + std::string(repeat) +
           "\n主键值在各元素数据表(*.ry)和删除元素数据表(*.del)中不能重复，请修改后再存储。文件" +
           to_utf8(context.tables.locate(to_gbk(table)).text()) + "未能存储";
  }
  std::string people() { return text_of(stored("人员.ry")); }

  ElementKeyCheck key_check{context};
};

TEST_F(ScriptElementKeysTest, AStatementThatWouldRepeatAKeyFailsAndWritesNothing) {
  struct Case {
    std::string script;
    std::string repeat;
    std::string statement;  // at the script's last line but one
  };
  const Case cases[] = {
      {calculation("编号=\"0001\""), "<<人员.ry>>.张三:0001 == <<人员.ry>>.李四:0001", "9行:表字段计算"},
      // A deleted element keeps its key.
      {calculation("编号=\"0003\""), "<<人员.del>>.王五:0003 == <<人员.ry>>.李四:0003", "9行:表字段计算"},
      {appending("<<新人>>"), "<<人员.ry>>.李四:0002 == <<人员.ry>>.赵六:0002", "8行:追加记录集"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.statement + " " + each.repeat);
    // Stopped there, the run does nothing more.
    host.questions.clear();
    host.answers = {Answer::Yes};
    EXPECT_THAT(run(each.script + "\n*后"), Not(HasSubstr("后")));
    EXPECT_FALSE(finished);
    const std::string statement = each.statement.substr(each.statement.find(':') + 1);
    EXPECT_THAT(host.questions, ElementsAre(refused(each.repeat) + "\r代码段为:\r" + statement + "()\r脚本第" +
                                            each.statement + "\n是否中止执行？"));
    EXPECT_EQ(people(), "0001|张三; 0002|李四");

    // Told to go on, the run counts the step as failed.
    host.answers = {Answer::No};
    EXPECT_THAT(run(each.script + "\n*后"), EndsWith("\n后\n****本程序有1个步骤出错未能完成\n"));
    EXPECT_THAT(host.messages, ElementsAre("报告:过程程序t已运行至程序结束,但有1个步骤出错未能完成\n请调试有关程序"));
    EXPECT_EQ(people(), "0001|张三; 0002|李四");
  }
  EXPECT_EQ(text_of(stored("人员.del")), "||0003|王五");
}

TEST_F(ScriptElementKeysTest, KeysChangedToNewOnesAreWritten) {
  store("新人", "编号 C(4), 姓名 C(8)", {"0005|赵六"});
  EXPECT_EQ(run(calculation("编号=\"0009\"") + "\n" + appending("<<新人>>")),
            "数据表:人员.ry   计算公式:编号=\"0009\"\n"
            "  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)\n"
            "  条件范围:姓名=\"李四\"\n"
            "    ----- 目标表所涉及记录个数1个\n"
            "数据表:人员.ry被追加自记录集(数据表)<<新人>>的1个记录\n");
  EXPECT_TRUE(finished);
  EXPECT_THAT(host.questions, IsEmpty());
  EXPECT_EQ(people(), "0001|张三; 0009|李四; 0005|赵六");
  // Two elements that swap their keys repeat none.
  run("tj('人员.ry','.t.',chr(17)+'编号=iif(编号=\"0001\",\"0009\",iif(编号=\"0009\",\"0001\",编号))','','',0,.f.)");
  EXPECT_TRUE(finished);
  EXPECT_EQ(people(), "0009|张三; 0001|李四; 0005|赵六");
}

// A repeat that the tables held already, as when a table was copied in by hand, keeps no change from being written that
// leaves the keys as they are; one that changes a key is told of it.
TEST_F(ScriptElementKeysTest, ARepeatThatWasThereBeforeIsToldOnlyWhenKeysChange) {
  TableFile(context.files, context.tables.locate("旧.ry"_gbk))
      .write(make_table("编号 C(4), 姓名 C(8)", {"0001|孙七"}), TableVersion::Standard, std::nullopt);
  EXPECT_EQ(eval("tj('人员.ry','姓名=\"李四\"',chr(17)+'姓名=\"李小四\"','','',0,.f.)"), "T");
  EXPECT_EQ(people(), "0001|张三; 0002|李小四");
  EXPECT_EQ(eval("tj('人员.ry','姓名=\"李小四\"',chr(17)+'编号=\"0008\"','','',0,.f.)"), "F");
  EXPECT_THAT(host.messages, ElementsAre(refused("<<旧.ry>>.孙七:0001 == <<人员.ry>>.张三:0001")));
  EXPECT_EQ(people(), "0001|张三; 0002|李小四");
}

// tj, which a script or a formula calls by name, tells of the repeat as of any other failure of its own, and gives .F..
TEST_F(ScriptElementKeysTest, ByNameCallsThatWouldRepeatAKeyFailAndWriteNothing) {
  const std::pair<const char*, std::string> cases[] = {
      {"tj('人员.ry','姓名=\"李四\"',chr(17)+'编号=\"0001\"','','',0,.f.)",
       refused("<<人员.ry>>.张三:0001 == <<人员.ry>>.李四:0001")},
      // A copy into another element table of the folder repeats every key that it copies.
      {"tj('人员.ry','姓名=\"张三\"','副本.ry')", refused("<<人员.ry>>.张三:0001 == <<副本.ry>>.张三:0001", "副本.ry")},
  };
  for (const auto& [call, message] : cases) {
    SCOPED_TRACE(call);
    host.messages.clear();
    EXPECT_EQ(eval(call), "F");
    EXPECT_THAT(host.messages, ElementsAre(message));
    EXPECT_EQ(people(), "0001|张三; 0002|李四");
  }
  EXPECT_FALSE(context.tables.exists(context.tables.locate("副本.ry"_gbk)));
  // Outside the element tables nothing is checked.
  EXPECT_EQ(eval("tj('人员.ry','.t.','副本')"), "T");
}

// A file statement that would copy an element table into another of the folder fails the statement, as a file that
// it cannot reach does; a move takes the keys away with it.
TEST_F(ScriptElementKeysTest, FileStatementsKeepTheKeysUnique) {
  EXPECT_THROW(fileoperate(context, {"人员.ry"_gbk, FileAction::Copy, "副本.ry"_gbk}), Error);
  EXPECT_EQ(take_log(),
            "人员.ry未能 复制至  副本.ry 操作失败原因是"
            "发现不应出现的重复的主键(编号)值：<<人员.ry>>.张三:0001 == <<副本.ry>>.张三:0001\n"
            "发现不应出现的重复的主键(编号)值：<<人员.ry>>.李四:0002 == <<副本.ry>>.李四:0002\n"
            "主键值在各元素数据表(*.ry)和删除元素数据表(*.del)中不能重复，请修改后再存储。文件副本.ry未能存储\n");
  EXPECT_FALSE(context.tables.exists(context.tables.locate("副本.ry"_gbk)));

  fileoperate(context, {"人员.ry"_gbk, FileAction::Move, "职工.ry"_gbk});
  EXPECT_EQ(take_log(), "人员.ry 重命名或移动为 职工.ry\n");
  EXPECT_EQ(text_of(stored("职工.ry")), "0001|张三; 0002|李四");
}

}  // namespace
}  // namespace quarn
