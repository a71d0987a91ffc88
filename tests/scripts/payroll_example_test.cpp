#include <algorithm>

#include "editor/elements/element_adding.h"
#include "editor/files/opening.h"
#include "editor/lists/name_source.h"
#include "engine/engine.h"
#include "platform/files/file_operations.h"
#include "platform/files/process.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "support/core/core_test.h"
#include "support/files/held_elsewhere.h"
#include "support/table/readers.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The example runs as its README says: copied into a data folder, with the program folder elsewhere.
class PayrollExampleTest : public CoreTest {
 protected:
  void copy_example() {
    for (const FileInfo& file : context.files.list(Path::from_native(QUARN_EXAMPLES) / "payroll")) {
      write_file(context.files, data_folder / file.path.name(), contents(file.path));
    }
  }
  ProgramResult drive_example() {
    return run_program(
        {.arguments = {QUARN_DRIVE, "--data", "data", "--key", "编号", "--name", "姓名", "script", "data/月结.prg"},
         .folder = data_folder.parent(),
         .environment = {"QUARN_HOME=" + program_folder.native()}});
  }
  // The screen log between its first and its last line, with paths relative to the data folder.
  std::string run_example() {
    const ProgramResult result = drive_example();
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string log = replace_all(replace_all(result.output, data_folder.native() + "/", ""), "\r\n", "\n");
    const std::size_t start = log.find('\n') + 1;
    return log.substr(start, log.find("程序月结.prg于时间2") - start);
  }

  Table stored(std::string_view name, std::string_view extension = ".dbf") {
    return context.tables.read(data_folder / (to_gbk(name) + std::string(extension)));
  }
  // The fields that README.md has the user pick in 系统设置.
  void use_the_example_fields() {
    settings.jbxx_recordname = "姓名"_gbk;
    settings.jbxx_recordnamelen = 8;
    settings.jbxx_key = "编号"_gbk;
    settings.jbxx_keylen = 4;
  }
};

constexpr std::string_view kLog = R"log(清空文件:工资.dbf
取在职人员
数据表:工资.dbf被追加自记录集(数据表)<<<<人员.ry>>(状态<>"离职")>>的3个记录
财务的加班，系数1.0
数据表:工资.dbf   计算公式:补贴=补贴+<<$<<加班.dbf>>,编号>>.金额*1.0
  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)
  条件范围:部门="财务"
    ----- 目标表所涉及记录个数1个
......计算字段[补贴]原值0.00=>现值0.00(差额：0.00)
财务的奖金，系数1.0
数据表:工资.dbf   计算公式:补贴=补贴+<<$<<奖金.dbf>>,编号>>.金额*1.0
  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)
  条件范围:部门="财务"
    ----- 目标表所涉及记录个数1个
......计算字段[补贴]原值0.00=>现值800.00(差额：800.00)
车间的加班，系数1.2
数据表:工资.dbf   计算公式:补贴=补贴+<<$<<加班.dbf>>,编号>>.金额*1.2
  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)
  条件范围:部门="车间"
    ----- 目标表所涉及记录个数2个
......计算字段[补贴]原值800.00=>现值1364.30(差额：564.30)
车间的奖金，系数1.2
数据表:工资.dbf   计算公式:补贴=补贴+<<$<<奖金.dbf>>,编号>>.金额*1.2
  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)
  条件范围:部门="车间"
    ----- 目标表所涉及记录个数2个
......计算字段[补贴]原值1364.30=>现值1844.30(差额：480.00)
其他部门或尚未填写部门的人员，系数1.0
)log";

// The steps for anyone outside the two departments, of whom the example has nobody.
std::string other_departments_step(const std::string& amounts) {
  return "其他部门的" + amounts + R"log(，系数1.0
数据表:工资.dbf   计算公式:补贴=补贴+<<$<<)log" + amounts + R"log(.dbf>>,编号>>.金额*1.0
  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)
  条件范围:部门<>"财务" and 部门<>"车间"
    ----- 目标表所涉及记录个数0个
......计算字段[补贴]原值1844.30=>现值1844.30(差额：0.00)
)log";
}

constexpr std::string_view kLogAfterBonuses = R"log(算应发额
数据表:工资.dbf   计算公式:应发额=基本工资+补贴,实发额=应发额
  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是：(默认)
  条件范围:.t.
    ----- 目标表所涉及记录个数3个
......计算字段[应发额]原值0.00=>现值13444.80(差额：13444.80)
    ----- 目标表所涉及记录个数3个
......计算字段[实发额]原值0.00=>现值13444.80(差额：13444.80)
第一次扣借款，每人最多500元
<<工资.dbf>>().实发额(扣款)#结果字段限额#保底额#次扣补推荐额#500<=<<借款.dbf>>().1扣减操作2/2个记录
 本次扣款应处理额:1600.10-本次处理额:980.00=待处理余额:620.10

李四等人还有余额
第二次扣借款
<<工资.dbf>>().实发额(扣款)#结果字段限额#保底额<=<<借款.dbf>>().2扣减操作1/2个记录
 本次扣款应处理额:620.10-本次处理额:200.10=待处理余额:420.00

按部门汇总
记录集（分组排序)汇总:
<<工资.dbf>> 输出字段表达式列表:部门,应发额,扣款,实发额 排序字段表达式:部门  汇总字段:部门 生成文件:部门汇总.dbf
导出电子表格
按要求将记录集<<<<工资.dbf>>>>查询输出为部门实发.xls
存档
部门汇总.dbf 复制至  存档/三月汇总.dbf
部门实发.xls 复制至  存档/三月实发.xls
)log";

TEST_F(PayrollExampleTest, GivesExactTablesAndLogAndChangesOnlyTheDataFolder) {
  copy_example();
  EXPECT_EQ(run_example(), std::string(kLog) + other_departments_step("加班") + other_departments_step("奖金") +
                               std::string(kLogAfterBonuses));
  EXPECT_THAT(rows_of(stored("工资")), ElementsAre("0001|张三|财务|5200.00|800.00|6000.00|0.00|6000.00",
                                                   "0002|李四|车间|4100.50|864.30|4964.80|700.10|4264.70",
                                                   "0003|王五|车间|2300.00|180.00|2480.00|480.00|2000.00"));
  EXPECT_THAT(cells_of(stored("借款"), "余额"), ElementsAre("200.10", "420.00", "0.00", "420.00"));
  EXPECT_EQ(text_of(stored("存档/三月汇总")), "财务|6000.00|0.00|6000.00; 车间|7444.80|1180.10|6264.70");
  EXPECT_THAT(read_with_xlrd(data_folder / "存档/三月实发.xls"_gbk),
              ElementsAre("[部门实发]", "'部门'|'个数_NUM'|'实发额'", "'财务'|1.0|6000.0", "'车间'|2.0|6264.7"));
  // The program folder gets the program's own files alone.
  std::vector<std::string> own;
  for (const FileInfo& file : context.files.list(program_folder)) {
    if (file.path.has_extension("dbf") || file.path.has_extension("xls")) own.push_back(file.path.name());
  }
  EXPECT_THAT(own, IsEmpty());
}

// Another user who holds a table that the month reads, or one that it changes or copies over (as a run of the month
// keeps those), keeps the month from starting: nothing changes, and the driver fails.
TEST_F(PayrollExampleTest, TheMonthDoesNotStartWhileAnotherUserHoldsATableOfIt) {
  copy_example();
  run_example();
  const std::vector<std::string> pay = rows_of(stored("工资"));
  const std::vector<std::string> loans = rows_of(stored("借款"));
  for (const auto& [name, access] : {std::pair{"奖金.dbf", Access::Window},
                                     {"工资.dbf", Access::Window},
                                     {"存档/三月汇总.dbf", Access::Window},
                                     {"工资.dbf", Access::Exclusive}}) {
    HeldElsewhere other(data_folder / to_gbk(name), access);
    const ProgramResult result = drive_example();
    other.release();
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_EQ(result.output, "") << name;
    EXPECT_EQ(rows_of(stored("工资")), pay) << name;
    EXPECT_EQ(rows_of(stored("借款")), loans) << name;
  }
}

// A person added as README.md says, by 增加元素至某元素数据表中, has a name and a key and nothing else; the month's
// run pays them all the same.
TEST_F(PayrollExampleTest, APersonAddedToThePeopleTableGetsAPayslip) {
  copy_example();
  use_the_example_fields();
  Engine engine(context);
  OpenDocuments documents(engine);
  ElementAdding adding = addjbry(documents).value();
  const std::string people = (data_folder / "人员.ry"_gbk).text();
  ASSERT_THAT(adding.targets(), ElementsAre(people));
  EXPECT_FALSE(adding.add("孙七"_gbk, "0004", people));
  EXPECT_TRUE(adding.add("孙七"_gbk, "0005", people));
  EXPECT_THAT(host.messages,
              ElementsAre("发现数据表:人员.ry中有该主键值,请换用新的主键值", StartsWith("已追加到数据表:")));
  EXPECT_EQ(rows_of(stored("人员", ".ry")).back(), "0005|孙七||0.00|");

  // Without a department yet, the bonus is paid as it is.
  Table bonuses = context.tables.read(data_folder / "奖金.dbf"_gbk);
  bonuses.append_blank(1);
  bonuses.set(bonuses.row_count() - 1, "编号"_gbk, Value("0005"));
  bonuses.set(bonuses.row_count() - 1, "金额"_gbk, Value(600));
  context.tables.rewrite(data_folder / "奖金.dbf"_gbk, bonuses);
  run_example();
  EXPECT_THAT(rows_of(stored("工资")), ElementsAre(StartsWith("0001|张三|"), StartsWith("0002|李四|"),
                                                   StartsWith("0003|王五|"), "0005|孙七||0.00|600.00|600.00|0.00|600.00"));
}

// Two bonuses of one person in a month are both paid: the amounts are totalled by key before they are added.
TEST_F(PayrollExampleTest, EveryRowOfAPersonInTheTablesOfAmountsIsPaid) {
  copy_example();
  context.tables.rewrite(data_folder / "奖金.dbf"_gbk, make_table("编号 C(4), 姓名 C(8), 金额 N(10,2)",
                                                                  {"0001|张三|800", "0002|李四|400", "0001|张三|70"}));
  run_example();
  EXPECT_THAT(rows_of(stored("工资")), ElementsAre("0001|张三|财务|5200.00|870.00|6070.00|0.00|6070.00",
                                                   "0002|李四|车间|4100.50|864.30|4964.80|700.10|4264.70",
                                                   "0003|王五|车间|2300.00|180.00|2480.00|480.00|2000.00"));
}

// A script that would give a person the key of another leaves 人员.ry as it was, and the driver fails; given a key that
// is free, it does it.
TEST_F(PayrollExampleTest, AScriptKeepsTheKeysOfThePeopleUnique) {
  copy_example();
  const std::vector<std::string> people = rows_of(stored("人员", ".ry"));
  const auto drive = [&](const std::string& key) {
    const std::string script =
        "*\n数据表名称=[人员.ry]\n计算范围=[姓名=\"李四\"]\n"
        "数据表与计算范围中所含表的关联字段表达式=[]\n若有重复的记录只处理第一个=否\n"
        "计算公式=[编号=\"" +
        key + "\"]\n数据表与计算公式中所含表的关联字段表达式=[]\n生成文件=[]\n表字段计算\n*";
    write_file(context.files, data_folder / "改号.prg"_gbk, with_crlf(to_gbk(script)));
    // 是 to the tables that it changes, 否 to stopping at a failed step.
    return run_program({.arguments = {QUARN_DRIVE, "--data", "data", "--key", "编号", "--name", "姓名", "--answers",
                                      "yn", "script", "data/改号.prg"},
                        .folder = data_folder.parent(),
                        .environment = {"QUARN_HOME=" + program_folder.native()}});
  };
  const ProgramResult repeated = drive("0004");
  EXPECT_EQ(repeated.status, 1);
  EXPECT_THAT(repeated.output, HasSubstr("****本程序有1个步骤出错未能完成"));
  EXPECT_EQ(rows_of(stored("人员", ".ry")), people);

  const ProgramResult free = drive("0009");
  EXPECT_EQ(free.status, 0) << free.output;
  EXPECT_THAT(rows_of(stored("人员", ".ry")),
              ElementsAre(StartsWith("0001|"), StartsWith("0009|李四|"), StartsWith("0003|"), StartsWith("0004|")));
}

// The tables of amounts come with the people table as their source record set, named relatively so that any copy
// finds its own: a name code works in them as soon as they open, with no set-up.
TEST_F(PayrollExampleTest, TheTablesOfAmountsTypeNamesFromThePeopleTable) {
  copy_example();
  use_the_example_fields();
  Engine engine(context);
  OpenDocuments documents(engine);
  for (const std::string_view table : {"奖金", "加班", "借款"}) {
    SCOPED_TRACE(table);
    const Path file = data_folder / (to_gbk(table) + ".dbf");
    const std::unique_ptr<Document> document = open_document(documents, {.file = file, .origin = file.text()});
    ASSERT_TRUE(document);
    NameSource& source = document->attachment<NameSource>();
    source.load_stored();
    ASSERT_TRUE(source.serves(document->gridexistfieldnumber("姓名"_gbk).value()));
    const NameMatches matches = find_names(context, source.xmdmdbfeditfrom(), "ls");
    ASSERT_EQ(matches.names.size(), 1);
    EXPECT_EQ(trim_right(matches.names.cell(0)), "李四"_gbk);
    EXPECT_EQ(source.editfromdbf()->column("编号"_gbk).cell(matches.records.at(0)), "0002");
  }
  EXPECT_THAT(host.messages, IsEmpty());
}

}  // namespace
}  // namespace quarn
