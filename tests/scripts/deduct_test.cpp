/*
 * Runs deductions and supplements over two small stored tables and checks both tables, the log and
 * the messages afterwards. A test fills the target table t and the dues table d with set_up, calls
 * deduct through run_pass or a script formula, and reads the results back from storage. Both
 * tables stay stored between calls, so a later pass works on what the earlier one left. The last
 * tests make the deduction fail in many ways and expect the two tables to change together or not
 * at all.
 */
#include "scripts/deduction/deduct.h"

#include "core/core.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "scripts/script_test.h"
#include "support/files/faulty_file_system.h"

namespace quarn {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr DeductionMode kDeduct = DeductionMode::Deduct;
constexpr DeductionMode kSupplement = DeductionMode::Supplement;

class DeductTest : public ScriptTest {
 protected:
  void set_up(const std::vector<std::string>& target, const std::vector<std::string>& dues) {
    store("t", "BH C(2), S N(18,2), A N(18,2), R N(18,2)", target);
    store("d", "BH C(2), 应处理额 N(18,2)", dues);
  }

  void run_pass(DeductionMode mode, std::string_view expression, int pass = 1, std::string_view target_range = "",
                std::string_view source_range = "") {
    // Ranges and expression are converted to GBK here, so the tests can write them in UTF-8. An
    // empty range sets no restriction.
    deduct(engine, {mode, "t", to_gbk(target_range), to_gbk(expression), "d", to_gbk(source_range), pass});
  }

  // Without the descriptions.
  std::string dues() {
    // The table read is a copy, so dropping the description column leaves the stored d as it was.
    Table table = stored("d");
    table.drop_column(table.index_of("处理数据表"_gbk));
    return text_of(table);
  }
};

TEST_F(DeductTest, FormsOfExpression) {
  // The tightest bound decides the amount. With S*0.8 as the limit, 1000 may fall to 800, so 200
  // of the 300 is applied. In the third case S@900 would let 100 through, but A@50 holds it to 50.
  // A recommended amount is cut to cents, not rounded: 100.01/3 is 33.3366 and gives 33.33. For a
  // negative due it caps the size, so -40 becomes -33.33. The last case brings S to exactly the
  // largest value that N(18,2) holds.
  const struct {
    DeductionMode mode;
    const char* expression;
    const char* due;
    const char* record;  // 1000, 100 and 0 before
    const char* applied;
  } cases[] = {
      {kDeduct, "S(A)R", "300", "1000.00|400.00|700.00", "300.00"},
      {kDeduct, "S(A)R#结果字段限额#S*0.8", "300", "1000.00|300.00|800.00", "200.00"},
      {kDeduct, "S@900(-A@50)#结果字段限额#1000", "300", "950.00|50.00|0.00", "50.00"},
      {kDeduct, "S(A)#次扣补推荐额#应处理额/3", "100.01", "966.67|133.33|0.00", "33.33"},
      {kDeduct, "S(A)#次扣补推荐额#33.337", "-40", "1033.33|66.67|0.00", "-33.33"},
      {kDeduct, "S(A)R", "-40", "1000.00|60.00|1040.00", "-40.00"},
      {kDeduct, "(-A)", "130", "1000.00|0.00|0.00", "100.00"},
      {kDeduct, "A", "130", "1000.00|200.00|0.00", "100.00"},
      {kSupplement, "S@1200(-A)R", "300", "1000.00|300.00|1200.00", "200.00"},
      {kSupplement, "S@0(A)", "999999999998999.99", "999999999999999.99|999999999999099.99|0.00", "999999999998999.99"},
  };
  for (const auto& [mode, expression, due, record, applied] : cases) {
    // Both tables are stored anew for each case, so no amount carries over to the next.
    set_up({"01|1000|100|0"}, {"01|" + std::string(due)});
    run_pass(mode, expression);
    EXPECT_EQ(text_of(stored("t")), "01|" + std::string(record)) << expression;
    EXPECT_THAT(cells_of(stored("d"), "实际处理额"), ElementsAre(applied)) << expression;
  }
}

TEST_F(DeductTest, ChoosesTheRecordWithTheLargestSource) {
  // For key 01 the largest undeleted S is -3, and a due of -1 raises it to -2; the deleted 900 is
  // passed over. For key 02 the range S<999 shuts out the 999, so 80 is taken and becomes 70.
  set_up({"01|-5", "01|-20", "01|-3", "*01|900", "02|50", "02|80", "02|999"}, {"01|-1", "02|10", "02|10", "03|7"});
  run_pass(kDeduct, "S(A)", 1, "S<999");
  EXPECT_THAT(cells_of(stored("t"), "S"),
              ElementsAre("-5.00", "-20.00", "-2.00", "900.00", "50.00", "70.00", "999.00"));
  EXPECT_EQ(stored("t").undeleted_rows().size(), 6);
  EXPECT_THAT(cells_of(stored("d"), "余额"), ElementsAre("0.00", "0.00", "10.00", "7.00"));
}

TEST_F(DeductTest, RowsOfOneKeyShareTheLimit) {
  // The limit of 800 leaves room for 200 of the 300 due. Were each row measured against the
  // original 1000, both would be applied in full and R would end at 700.
  set_up({"01|1000"}, {"01|150", "01|150"});
  run_pass(kDeduct, "S@800(A)R");
  EXPECT_EQ(text_of(stored("t")), "01|1000.00|200.00|800.00");
}

TEST_F(DeductTest, PassesTakeOverBalancesAndReplaceLaterOnes) {
  set_up({"01|1000", "02|1000", "03|1000"}, {"01|300", "02|50", "03|5", "*01|9"});
  // chr(1) parts an expression from its range. Pass 0 is recorded as pass 1. The row of 03 fails
  // 应处理额>5, so nothing is applied to it, yet it is numbered and its 5.00 counts in the logged
  // total of 355.00.
  eval("deduct('<<t>>.S(A)#次扣补推荐额#200'+chr(1)+'S>0','<<d>>.0'+chr(1)+'应处理额>5','')");
  EXPECT_EQ(take_log(),
            "<<t>>(S>0).S(A)#次扣补推荐额#200<=<<d>>(应处理额>5).0扣减操作2/3个记录\n"
            " 本次扣款应处理额:355.00-本次处理额:250.00=待处理余额:105.00\n\n");
  EXPECT_EQ(cells_of(stored("d"), "处理数据表").front(), "t.dbf|A|S>0|次处理额=200");
  const std::string first_pass = "01|300.00|200.00|100.00|1; 02|50.00|50.00|0.00|1; 03|5.00|0.00|5.00|1";
  // Pass 2 adds a row for each balance still open, 100.00 for 01 and 5.00 for 03, and none for 02,
  // which was settled. The call for pass 5 leaves the rows as they are.
  run_pass(kDeduct, "S(A)", 2);
  run_pass(kDeduct, "S(A)", 5);
  EXPECT_EQ(dues(), first_pass + "; 01|100.00|100.00|0.00|2; 03|5.00|5.00|0.00|2");
  // Running pass 1 again drops the rows of pass 2 but keeps what the target has already taken. A
  // of 01 goes from 300 to 500, which shows that @200 caps the amount added and not the final
  // value.
  run_pass(kDeduct, "S(A@200)", 1, "", "BH<>'03'");
  EXPECT_EQ(dues(), first_pass);
  EXPECT_THAT(cells_of(stored("t"), "A"), ElementsAre("500.00", "100.00", "5.00"));
}

TEST_F(DeductTest, AFailureChangesNeitherTable) {
  // The S of 02 has all 15 integer digits that N(18,2) allows, so supplementing it by 300
  // overflows, although 01 alone would fit.
  set_up({"01|1000", "02|999999999999999"}, {"01|300", "02|300"});
  const Table target = stored("t");
  const Table source = stored("d");
  EXPECT_THROW(run_pass(kDeduct, "S(A)NONE"), Error);
  EXPECT_THROW(run_pass(kDeduct, "S(BH)"), Error);
  EXPECT_THROW(run_pass(kDeduct, "S(A)", 1, "none>1"), Error);
  EXPECT_THROW(run_pass(kDeduct, "S@1/0(A)"), Error);
  EXPECT_THROW(run_pass(kDeduct, "S(A)", 1, "ctod('2024.01.01')+S/0<date()"), Error);
  EXPECT_THROW(run_pass(kDeduct, "S(A)", 1, "", R"("{{应处理额/0}}"=" ")"), Error);
  EXPECT_THROW(run_pass(kSupplement, "S(A)"), Error);
  context.files.set_permissions(program_folder / "t.dbf", 0444);
  EXPECT_THROW(run_pass(kDeduct, "S(A)"), Error);
  EXPECT_EQ(stored("t"), target);
  EXPECT_EQ(stored("d"), source);

  // The failures above left messages, which are taken away so that the next check sees only its
  // own two. A missing target and a source without 应处理额 are told by message and do not throw.
  take_messages();
  deduct(engine, {.target_table = "none", .source_table = "d"});
  deduct(engine, {.target_table = "d", .source_table = "t"});
  EXPECT_EQ(take_messages(), "不存在文件:none.dbf | t不是应扣或应补数据表！无法处理，按任意键退出");
}

TEST_F(DeductTest, ARangeThatFailsNamesItsTable) {
  set_up({"01|1000"}, {"01|300"});
  // One range of each pair divides by zero and the other is empty, so the table named in the
  // message can only come from the failing side.
  const std::pair<const char*, const char*> ranges[] = {{"S/0>1", ""}, {"", "应处理额/0>1"}};
  for (const auto& [target_range, source_range] : ranges) {
    EXPECT_THROW(run_pass(kDeduct, "S(A)", 1, target_range, source_range), Error);
    EXPECT_THAT(take_messages(), testing::HasSubstr(*target_range ? "正在计算数据表:<<t>>\n" : "正在计算数据表:<<d>>\n"));
  }
}

TEST_F(DeductTest, BothTablesChangeAsOneAtAnyFault) {
  const auto both = [&] {
    // A new Core over the plain file system reads what is really stored, not what the Core under
    // test believes.
    Core next(context.files, host, context.folders);
    TableStore& tables = next.context().tables;
    const auto records = [&](std::string_view name) { return text_of(tables.read(tables.locate(name))); };
    return records("t") + " <= " + records("d");
  };
  std::string before;
  std::string after;
  for_each_fault(
      context.files,
      [&] {
        context.files.remove(program_folder / "t.dbf.quarnacc");
        set_up({"01|1000|0|0", "02|500|0|0"}, {"01|300", "02|50"});
        context.tables.write_accessory(program_folder / "t.dbf", "acc");
        if (before.empty()) before = both();
      },
      [&](FileSystem& files) {
        // The deduction runs in a Core of its own, so that all its file calls go through the
        // faulty file system.
        Core core(files, host, context.folders);
        core.context().settings = settings;
        Engine own_engine(core.context());
        deduct(own_engine, {kDeduct, "t", "", "S(A)R", "d", "", 1});
        if (after.empty()) after = both();
      },
      [&](bool returned) {
        // A run that returned must have stored the change. One that failed may leave the old pair
        // or the new pair, but never one table of each.
        EXPECT_THAT(both(), AnyOf(returned ? after : before, after));
        EXPECT_EQ(contents(program_folder / "t.dbf.quarnacc"), "acc");
      });
  // Were the two states equal, the check at each fault would prove nothing.
  EXPECT_NE(before, after);
}

}  // namespace
}  // namespace quarn
