// Every road by which a user names a file reaches the same file for the same relative name.
#include <functional>

#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/files/walk.h"
#include "platform/language/interpreter.h"
#include "platform/table/table_store.h"
#include "scripts/script_test.h"
#include "toolbox/calculator/calculation.h"

namespace quarn {
namespace {

// Both folders hold an x.dbf with different rows, so the rows that come back tell which folder a
// name reached: "a|1; b|2" for data, "p|9" for program.
class UserNamesTest : public ScriptTest {
 protected:
  // The base constructor has pointed jbxx_dir at the program folder; this body runs after it and
  // separates the two.
  UserNamesTest() {
    settings.jbxx_dir = data_folder;
    context.tables.write(data_folder / "x.dbf", make_table("BH C(1), X N(2)", {"a|1", "b|2"}));
    context.tables.write(program_folder / "x.dbf", make_table("BH C(1), X N(2)", {"p|9"}));
  }

  // "none" means that the table is missing; a table without rows gives an empty text, as the
  // emptied ones below do.
  std::string rows_in(const Path& folder, std::string_view name) {
    const Path file = folder / name;
    return context.tables.exists(file) ? text_of(context.tables.read(file)) : "none";
  }

  // In which of the two folders a file of that name is.
  std::string where(std::string_view name) {
    const bool in_data = file_exists(context.files, data_folder / name);
    const bool in_program = file_exists(context.files, program_folder / name);
    return in_data ? (in_program ? "both" : "data") : (in_program ? "program" : "none");
  }
};

TEST_F(UserNamesTest, EveryRoadTakesARelativeNameInTheDataFolder) {
  struct Case {
    const char* road;
    std::function<std::string()> take;  // what the road saw, or what it left in the file it reached
    const char* rows;
  };
  // In most entries a comma drops the first call's result, so that the state left on disk is what
  // gets compared. The lambdas run in the loop below, after the text files have been written.
  const Case cases[] = {
      {"script statement", [&] { return run("清空文件(\"x.dbf\")"), rows_in(data_folder, "x.dbf"); }, ""},
      {"field calculation in a script",
       [&] {
         // The range picks row a, where 1+10 gives 11; row b keeps its 2.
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
      {"calculator", [&] { return calculate(context, "filegreatlen('t.txt')").result_text(0); }, "3"},
      {"run-record file", [&] { return run("设定运行记录文件('r.txt')\n*甲"), where("r.txt"); }, "data"},
      {"file operation",
       [&] {
         // The content matters as well as the place: "abc" is the data folder's t.txt, whereas the
         // program folder's holds "longer".
         run("源文件名=\"t.txt\"\n操作方式=复制\n目标文件名=\"u.txt\"\n文件操作");
         return where("u.txt") + " " + to_utf8(contents(data_folder / "u.txt"));
       },
       "data abc"},
      {"export's output name", [&] { return eval("copydbftoxls('\x03o.xlsx','x')"), where("o.xlsx"); }, "data"},
  };
  write_file(context.files, data_folder / "t.txt", "abc");
  write_file(context.files, program_folder / "t.txt", "longer");
  for (const Case& item : cases) {
    // Some roads change x.dbf, so it is written afresh before each case; otherwise the result of
    // one would depend on those before it.
    context.tables.write(data_folder / "x.dbf", make_table("BH C(1), X N(2)", {"a|1", "b|2"}));
    EXPECT_EQ(item.take(), item.rows) << item.road;
    // Checked after every road, since a road could give the expected rows and still touch the
    // program folder's table.
    EXPECT_EQ(rows_in(program_folder, "x.dbf"), "p|9") << item.road;
  }
  EXPECT_EQ(rows_in(program_folder, "y.dbf"), "none");
}

// The relative folder is set in two ways, straight in the settings and by an assignment in a
// script. Going back to data_folder in between makes sure that the second half rests on the
// assignment.
TEST_F(UserNamesTest, ARelativeDataFolderStandsInTheProgramFolder) {
  context.files.create_folders(program_folder / "sub");
  context.tables.write(program_folder / "sub/x.dbf", make_table("BH C(1), X N(2)", {"s|5"}));
  settings.jbxx_dir = Path::from_text("sub");
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<x>>")), "s|5");
  settings.jbxx_dir = data_folder;
  run("jbxx_dir=\"sub\"\ntj('x','.t.','copy')");
  EXPECT_EQ(rows_in(program_folder / "sub", "copy.dbf"), "s|5");
  // Read back, the variable gives the full path with a closing slash, not the "sub" that was
  // assigned.
  EXPECT_EQ(eval("jbxx_dir"), to_utf8((program_folder / "sub/").text()));
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<x>>")), "s|5");
}

TEST_F(UserNamesTest, StoredRecordSetsGoToAFolderTakenByTheRule) {
  // The folder sets exists in both places, so finding the file under data shows that the rule
  // chose it and not the mere existence of a folder.
  for (const Path& folder : {data_folder, program_folder}) context.files.create_folders(folder / "sets");
  eval("saveformulareplacejljlist('<<x>>(bh=\"a\")',0,'sets')");
  EXPECT_EQ(find_files(context.files, data_folder / "sets/*.dbf").size(), 1u);
  EXPECT_TRUE(find_files(context.files, program_folder / "sets/*").empty());
}

// The source x is taken from the data folder, as its rows show, while the copy named with a
// leading ~ lands in the program folder. Reading <<~copy.p>> finds it there too, so writing and
// reading agree.
TEST_F(UserNamesTest, TheProgramsOwnNamesStayInTheProgramFolder) {
  EXPECT_EQ(eval("tj('x','.t.','~copy.p')"), "T");
  EXPECT_EQ(context.tables.locate("~copy.p").parent(), context.files.locate(program_folder));
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<~copy.p>>")), "a|1; b|2");
  EXPECT_FALSE(context.files.info(data_folder / "~copy.p"));
}

// An empty path counts as no data folder. The data table must then keep its rows although the
// statement names the same x.dbf.
TEST_F(UserNamesTest, WithoutADataFolderTheProgramFolderServes) {
  settings.jbxx_dir = Path();
  EXPECT_EQ(text_of(*evaluate_record_set(engine, "<<x>>")), "p|9");
  run("清空文件(\"x.dbf\")");
  EXPECT_EQ(rows_in(program_folder, "x.dbf"), "");
  EXPECT_EQ(rows_in(data_folder, "x.dbf"), "a|1; b|2");
}

// The full path points into the program folder while the data folder is still set, so the emptied
// table shows that no folder was put in front of it.
TEST_F(UserNamesTest, AnAbsoluteNameStaysAsItIs) {
  run("清空文件(\"" + to_utf8((program_folder / "x.dbf").text()) + "\")");
  EXPECT_EQ(rows_in(program_folder, "x.dbf"), "");
  EXPECT_EQ(rows_in(data_folder, "x.dbf"), "a|1; b|2");
}

}  // namespace
}  // namespace quarn
