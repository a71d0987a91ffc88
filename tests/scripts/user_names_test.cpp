// Every road by which a user names a file reaches the same file for the same relative name.
#include <functional>

#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "scripts/script_test.h"

namespace quarn {
namespace {

class UserNamesTest : public ScriptTest {
 protected:
  UserNamesTest() {
    settings.jbxx_dir = data_folder;
    context.tables.write(data_folder / "x.dbf", make_table("BH C(1), X N(2)", {"a|1", "b|2"}));
    context.tables.write(program_folder / "x.dbf", make_table("BH C(1), X N(2)", {"p|9"}));
  }

  std::string rows_in(const Path& folder, std::string_view name) {
    const Path file = folder / name;
    return context.tables.exists(file) ? text_of(context.tables.read(file)) : "none";
  }
};

TEST_F(UserNamesTest, EveryRoadTakesARelativeNameInTheDataFolder) {
  struct Case {
    const char* road;
    std::function<std::string()> take;  // what the road saw, or what it left in the file it reached
    const char* rows;
  };
  const Case cases[] = {
      {"script statement", [&] { return run("清空文件(\"x.dbf\")"), rows_in(data_folder, "x.dbf"); }, ""},
      {"field calculation in a script",
       [&] {
         run("数据表名称=[x.dbf]\n计算范围=[bh=\"a\"]\n数据表与计算范围中所含表的关联字段表达式=[]\n"
             "若有重复的记录只处理第一个=否\n计算公式=[x=x+10]\n数据表与计算公式中所含表的关联字段表达式=[]\n"
             "生成文件=[]\n表字段计算");
         return rows_in(data_folder, "x.dbf");
       },
       "a|11; b|2"},
      {"tj in a formula", [&] { return eval("tj('x','bh=\"a\"','')"), rows_in(data_folder, "x.dbf"); }, "a|1; *b|2"},
      {"record set", [&] { return text_of(*evaluate_record_set(engine, "<<x>>")); }, "a|1; b|2"},
      {"output name", [&] { return eval("jljtj('<<x.dbf>>(bh=\"b\")','y')"), rows_in(data_folder, "y.dbf"); }, "b|2"},
      {"plain file in a by-name call", [&] { return eval("filegreatlen('t.txt')"); }, "3"},
  };
  write_file(context.files, data_folder / "t.txt", "abc");
  write_file(context.files, program_folder / "t.txt", "longer");
  for (const Case& item : cases) {
    context.tables.write(data_folder / "x.dbf", make_table("BH C(1), X N(2)", {"a|1", "b|2"}));
    EXPECT_EQ(item.take(), item.rows) << item.road;
    EXPECT_EQ(rows_in(program_folder, "x.dbf"), "p|9") << item.road;
  }
  EXPECT_EQ(rows_in(program_folder, "y.dbf"), "none");
}

TEST_F(UserNamesTest, TheProgramsOwnNamesStayInTheProgramFolder) {
  EXPECT_EQ(eval("tj('x','.t.','~copy.p')"), "T");
  EXPECT_EQ(context.tables.locate("~copy.p").parent(), context.files.locate(program_folder));
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<~copy.p>>")), "a|1; b|2");
  EXPECT_FALSE(context.files.info(data_folder / "~copy.p"));
}

TEST_F(UserNamesTest, WithoutADataFolderTheProgramFolderServes) {
  settings.jbxx_dir = Path();
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<x>>")), "p|9");
  run("清空文件(\"x.dbf\")");
  EXPECT_EQ(rows_in(program_folder, "x.dbf"), "");
  EXPECT_EQ(rows_in(data_folder, "x.dbf"), "a|1; b|2");
}

TEST_F(UserNamesTest, AnAbsoluteNameStaysAsItIs) {
  run("清空文件(\"" + to_utf8((program_folder / "x.dbf").text()) + "\")");
  EXPECT_EQ(rows_in(program_folder, "x.dbf"), "");
  EXPECT_EQ(rows_in(data_folder, "x.dbf"), "a|1; b|2");
}

}  // namespace
}  // namespace quarn
