/*
 * Checks three tools: the list and backup of the files a script would change, the splitting of
 * formulas into parts, and the removal of empty columns. Each test stores small tables through the
 * fixture, hands script text or a file to the tool, and compares the outcome as UTF-8 text.
 * Messages pile up in the recording host until take_messages empties it, so an expectation on them
 * covers every call since the previous one.
 */
#include "core/pack/archive_restore.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "scripts/changed_files.h"
#include "scripts/empty_columns.h"
#include "scripts/formula_decomposition.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

using ScriptToolsTest = ScriptTest;

TEST_F(ScriptToolsTest, ListsAndPacksTheFilesThatAScriptChanges) {
  store("a", "X M", {"text"});
  // The loop names a and b. "A.dbf" is a again in another case and is listed once, while <s> and
  // the empty name add nothing. The names t.dbf(3) and q.xls>表 are cut to their file, and what
  // follows 程序结束 is not looked at.
  const std::string script = script_text(
      "枚举开始(a,b)\n数据表名称=[a]\n枚举结束\n清空文件(\"A.dbf\")\n输出表名称=[<s>]\n生成文件=[]\n"
      "输出表名称=[t.dbf(3)]\n查询_输出文件名='q.xls>表'\n扣补来源表=[扣]\n程序结束\n数据表名称=[late]");
  std::vector<std::string> captions;
  const auto files = mpr_backupdbf(engine, script);
  for (const ChangedFile& file : files.value()) captions.push_back(relative(to_utf8(file.caption())));
  EXPECT_THAT(captions,
              ElementsAre("a.dbf", "a.fpt", "新增文件:b.dbf", "新增文件:t.dbf", "新增文件:q.xls", "未找到文件:扣.dbf"));

  const Path archive = program_folder / "safe";
  EXPECT_FALSE(mpr_backupdbf(engine, "", archive));
  EXPECT_FALSE(mpr_backupdbf(engine, script_text("生成文件=[new]"), archive));
  EXPECT_TRUE(mpr_backupdbf(engine, script, archive));
  EXPECT_EQ(take_messages(), "没发现所需要修改的文件 | 未发现将被修改的文件 | 已形成备份文件:safe.hmxbkf");
  // The table is overwritten after packing, so "text" can come back from the archive alone. The
  // count of 2 is a.dbf with its memo file.
  store("a", "X M", {"changed"});
  EXPECT_EQ(unpackfztjjlj(context, program_folder / "safe.hmxbkf", {}).restored, 2);
  EXPECT_EQ(text_of(stored("a")), "text");

  // One poll reports Escape, and the Yes that follows gives no list at all rather than a partial
  // one.
  host.escapes = 1;
  host.answers = {Answer::Yes};
  EXPECT_FALSE(mpr_backupdbf(engine, script).has_value());
  EXPECT_THAT(host.questions, ElementsAre("是否中断检测"));
}

// A backup must hold whatever may travel with a table, whether the table has memos or not, and as named on disk.
TEST_F(ScriptToolsTest, ListsEveryCompanionThatExists) {
  store("c", "X N(2)", {"1"});
  store("d", "X N(2)", {"1"});
  for (const char* name : {"c.FPT", "c.dbt", "c.dbf.quarnacc", "d.del.fpt"}) {
    write_file(context.files, program_folder / name, "written before");
  }
  // Neither table has a memo field, so c's memo files are listed because they exist. d.del.fpt
  // begins like d but is no companion of it.
  const auto files = mpr_backupdbf(engine, script_text("数据表名称=[C.DBF]\n数据表名称=[d]"));
  std::vector<std::string> captions;
  for (const ChangedFile& file : files.value()) captions.push_back(relative(to_utf8(file.caption())));
  EXPECT_THAT(captions, ElementsAre("c.dbf", "c.dbt", "c.FPT", "c.dbf.quarnacc", "d.dbf"));
}

TEST_F(ScriptToolsTest, DecomposesAndExportsFormulas) {
  store("t", "BH C(2), F N(6)", {"01|9", "02|9"});
  store("a-1", "BH C(2), X N(6)", {"01|1", "02|2"});
  store("b", "BH C(2), Y N(6)", {"01|10", "02|20"});
  const std::string script = script_text(
      "数据表名称=[t]\n计算范围=[]\n计算公式=[f=f+<<a-1.dbf>>.x+<<b>>.y,f=1,g=<<b>>.y]\n数据表名称=[b]\n公式列表=[]\n"
      "数据表名称=[T.dbf]\n公式列表=[F=f-<<b>>.y]\n数据表名称=[t]\n计算范围=[bh='02']\n计算公式=[f=<<b>>.y]");
  // t, T.dbf and t again are gathered into one table. Of its formulas, f=1 and g=<<b>>.y leave no
  // part, and the range bh='02' turns into an iif around the third one.
  const std::vector<ComputedTable> tables = computed_tables(engine, script).value();
  ASSERT_EQ(tables.size(), 2);
  const std::string text = decomposition_text(engine, tables[0]);
  EXPECT_EQ(relative(to_utf8(text)),
            "BH\nF\n__其中001_a_1b=<<a-1.dbf>>.x+<<b>>.y\n__其中002_b=-<<b>>.y\n__其中003_b=iif(bh='02',<<b>>.y,0)\n");
  EXPECT_EQ(decomposition_as_lines(decomposition_as_list(text)) + kCrLf, text);
  EXPECT_EQ(decomposition_text(engine, tables[1]), "");

  EXPECT_TRUE(export_decomposition(engine, tables[0], text, program_folder / "out.dbf"));
  // For 02 the parts are 2+20=22, -20 and 20. For 01 they are 1+10=11, -10 and 0, as the range
  // excludes that row.
  EXPECT_EQ(text_of(stored("out")), "01|9|11|-10|0; 02|9|22|-20|20");
  EXPECT_EQ(take_messages(), "无公式,不能解析 | 已形成文件out.dbf");
}

TEST_F(ScriptToolsTest, RemovesEmptyColumnsAfterAsking) {
  // 金额 holds a zero and a blank, and both count as empty. 日 has its one date in the starred row,
  // which is enough to keep the column.
  const Path file = store("t", "姓名 C(4), 备注 M, 金额 N(4), 日 D", {"甲||0|", "*|||2024.01.02"});
  context.tables.write_accessory(file, "formulas");
  host.answers = {Answer::No, Answer::Yes};
  deletedbfemptycolumn(context, file);
  EXPECT_EQ(stored("t").column_count(), 4);
  deletedbfemptycolumn(context, file);
  EXPECT_EQ(host.questions.back(), "删除后不可恢复，确认删除以下空列么？\n备注,金额");
  EXPECT_EQ(described(stored("t")), "姓名 C(4), 日 D: 甲|; *|2024.01.02");
  EXPECT_EQ(context.tables.read_accessory(file), "formulas");

  deletedbfemptycolumn(context, file);
  deletedbfemptycolumn(context, store("blank", "X N(4)", {"0"}));
  deletedbfemptycolumn(context, store("none", "X N(4)"));
  // The lock comes last because it makes the file impossible to open for the tool, and it must
  // stay in scope during the call.
  const FileLock lock = context.locks.acquire(file, Access::Window);
  deletedbfemptycolumn(context, file);
  EXPECT_EQ(take_messages(),
            "该数据表已删除空列 | 数据表t.dbf全部列为非空列,无必要进行该操作 | "
            "数据表blank.dbf全部列为空列，故无法操作该功能 | "
            "数据表none.dbf无记录，无法操作该功能 | 无法打开文件t.dbf并进行操作");
}

}  // namespace
}  // namespace quarn
