/*
 * Runs formulas through tjjs and appdbf, as call texts given to eval and as direct calls, and
 * checks the rows, messages, log and accessories they leave. The fixture stores a table t of two
 * records before the body of a test; attach writes automatic formulas into the accessory of t,
 * where later runs on t find them. Where a run is refused or writes elsewhere, t must still equal
 * untouched.
 */
#include "engine/formula_runs.h"

#include "core/accessory/accessory_format.h"
#include "platform/files/lock_table.h"
#include "platform/table/table_store.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

using testing::HasSubstr;

class FormulaRuns : public EngineTest {
 protected:
  // Returns the written bytes so that a test can compare them with the accessory of an output
  // table.
  std::string attach(std::vector<FormulaGroup> groups, bool recursion = true) {
    Accessory accessory{.efx = std::move(groups)};
    accessory.options.set(EditOption::NoFormulaRecursion, !recursion);
    std::string bytes = saveformula(accessory);
    context.tables.write_accessory(file, bytes);
    return bytes;
  }
  static FormulaGroup automatic(std::string items, FormulaTrigger trigger = FormulaTrigger::CurrentRecord) {
    return {.trigger = trigger, .items = std::move(items)};
  }
  std::string rows(std::string_view name = "t") { return text_of(stored(name)); }

  // What the store call below yields: its rows give no text for B and C, which then read as 0.
  const std::string untouched = "x|1|0|0; y|2|0|0";
  Path file = store("t", "BH C(1), A N(2), B N(2), C N(2)", {"x|1", "y|2"});
};

TEST_F(FormulaRuns, CalculationSelectsOnceAndGoesOnAfterAFailure) {
  // The condition a=1 holds for x alone and is not tested again once a is 5. The unknown zz makes
  // the result F, yet c is still computed and reads the new a, 5.
  EXPECT_EQ(eval("tjjs('t','a=1','a=5,b=zz,c=<<t>>.a','','',1)"), "F");
  EXPECT_EQ(rows(), "x|5|0|5; y|2|0|0");
  EXPECT_EQ(take_messages(), "字段“zz” 不存在");
  EXPECT_THAT(
      host.log,
      HasSubstr("   计算公式:a=5,b=zz,c=<<t>>.a\r\n  关联表达式:(1)表与计算范围中的是：(默认)(2)表与计算公式中的是："
                "(默认)\r\n  条件范围:a=1\r\n  处理记录数1个\r\n"));
}

TEST_F(FormulaRuns, WithoutASelectionNothingIsAssigned) {
  // The earlier selection must not replace the one this run fails to make: b=7 could be computed,
  // but stays unassigned.
  engine.remembered_selection = Rows{0, 1};
  EXPECT_FALSE(tjjs(engine, "t", {.formulas = "a=<<no>>.a,b=7", .condition = "a=1"}));
  EXPECT_EQ(rows(), untouched);
}

TEST_F(FormulaRuns, DependentFormulasRunInOrderOnTheSelection) {
  // The groups stand in the wrong order on purpose: b must become 5+1=6 before c becomes 6*2=12.
  // The AddRecord formula would turn x into n, and must not run here.
  const std::vector groups = {automatic("c=b*2"), automatic("b=a+1"), automatic("bh='n'", FormulaTrigger::AddRecord)};
  attach(groups);
  EXPECT_EQ(eval("tjjs('t','a=1','a=5','','',0,2)"), "T");
  EXPECT_EQ(rows(), "x|5|6|12; y|2|0|0");
  EXPECT_THAT(host.log, HasSubstr("        (2)c=b*2  关联表达式:(默认)\r\n"));

  // Without recursion b follows a to 10, but c stays 12 instead of becoming 20, because its input
  // b was changed by an automatic formula.
  attach(groups, false);
  tjjs(engine, "t", {.formulas = "a=9", .condition = "a=5", .automatic = AutoFormulas::Dependent});
  EXPECT_EQ(rows(), "x|9|10|12; y|2|0|0");
}

TEST_F(FormulaRuns, CyclicFormulasRunOnceEach) {
  // Each formula reads the other's result. One pass gives c=0+1=1 and then b=1+1=2; repeating it
  // would raise both further.
  attach({automatic("b=c+1,c=b+1")});
  tjjs(engine, "t", {.formulas = "a=a", .automatic = AutoFormulas::All});
  EXPECT_EQ(rows(), "x|1|2|1; y|2|2|1");
}

TEST_F(FormulaRuns, AnOutputLeavesTheTableAloneAndGetsItsAccessory) {
  const std::string accessory = attach({automatic("b=a+1")});
  FieldCalculation calculation{.formulas = "a=5", .condition = "a=1", .automatic = AutoFormulas::Dependent};
  EXPECT_TRUE(tjjs(engine, "t", calculation, "out"));
  EXPECT_EQ(rows("out"), "x|5|6|0");
  EXPECT_EQ(context.tables.read_accessory(program_folder / "out.dbf"), accessory);

  // This output holds both records, and c takes the a just computed, 5, not the 1 stored in t.
  calculation.formulas = "a=5,c=<<t>>.a";
  EXPECT_TRUE(tjjs(engine, "t", calculation, "old.dbf(3)"));
  EXPECT_EQ(rows("old"), "x|5|6|5; y|2|0|0");
  EXPECT_EQ(context.tables.header(program_folder / "old.dbf").version(), TableVersion::Dbase3);

  host.answers = {Answer::No};
  EXPECT_TRUE(tjjs(engine, "t", calculation, "book.XLS>sheet"));
  EXPECT_THAT(contents(program_folder / "book.XLS"), testing::StartsWith("\xD0\xCF\x11\xE0"));
  EXPECT_EQ(rows(), untouched);
}

TEST_F(FormulaRuns, AHeldTableIsRefused) {
  FileLock held = context.locks.acquire(file, Access::Shared);
  EXPECT_FALSE(tjjs(engine, "t", {.formulas = "a=5"}));
  EXPECT_FALSE(appdbf(engine, "t", {.record_set = "<<t>>"}));
  EXPECT_FALSE(appdbf(engine, "no", {.record_set = "<<t>>"}));
  EXPECT_EQ(take_messages(), "无法打开数据表t.dbf | 无法打开数据表t.dbf | 不存在文件:no.dbf");
  EXPECT_EQ(rows(), untouched);
}

TEST_F(FormulaRuns, AppendingComputesOnlyTheNewRecords) {
  store("new", "BH C(1), A N(2), D N(1)", {"z|7|3"});
  // b shows the record number 3, 4 and 5 on the appended records and stays 0 on the old ones. The
  // first call computes c from the source's d, 3+1=4, without storing d; the second leaves out a
  // and brings in d; the third takes a alone.
  const std::string accessory = attach({automatic("b=recno()", FormulaTrigger::AddRecord)});
  EXPECT_EQ(eval("appdbf('t','<<new>>','c=d+1')"), "T");
  EXPECT_EQ(eval("appdbf('t','new'+chr(17)+'\\a','',1)"), "T");
  EXPECT_EQ(eval("appdbf('t','<<new>>'+chr(17)+'a')"), "T");
  EXPECT_EQ(eval("appdbf('t','<<no>>')"), "F");
  EXPECT_EQ(rows(), "x|1|0|0|0; y|2|0|0|0; z|7|3|4|0; z|0|4|0|3; |7|5|0|0");
  EXPECT_EQ(context.tables.read_accessory(file), accessory);
}

TEST_F(FormulaRuns, TheKeyTotalKeepsTheKeyAndWidensSums) {
  store("t", "BH N(4), V N(1), NOTE M", {"2025|9|n", "2024|1|m"});
  EXPECT_EQ(eval("appdbf('t',chr(17)+'t')"), "T");
  EXPECT_EQ(described(stored("t")), "BH N(4), V N(2), NOTE M: 2025|18|n; 2024|2|m");

  // Doubling this value needs 21 digits, one more than the full field holds, so the run fails and
  // t keeps its row.
  store("t", "BH N(4), V N(20)", {"1|99999999999999999999"});
  EXPECT_FALSE(appdbf(engine, "t", {.record_set = "<<t>>", .total_by_key = true}));
  EXPECT_EQ(rows(), "1|99999999999999999999");
}

}  // namespace
}  // namespace quarn
