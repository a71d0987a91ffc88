/*
 * Calls strtosjk on a small table with a comma-separated list of expressions, and checks both the
 * names it returns and the table it writes. Control characters in the mode argument decide whether
 * items become columns, are added to the existing ones or are joined into one.
 */
#include "platform/table/table_store.h"
#include "support/engine/engine_test.h"

namespace quarn {
namespace {

class ExpressionLists : public EngineTest {
 protected:
  ExpressionLists() { store("t", "A C(4), N N(5), 个数_NUM L", {"b|12|", "|3|", "b|12|"}); }

  // The result of the call, then the table that it wrote.
  std::string listed(const std::string& list, const std::string& mode) {
    // The call must finish before ~out is read; as operands of one + their order would be
    // unspecified.
    const std::string names = eval("strtosjk('t',\"" + list + "\"," + mode + ",'~out')");
    return names + " / " + described(stored("~out"));
  }
};

TEST_F(ExpressionLists, NamesItsColumns) {
  EXPECT_EQ(listed(",a,n", "''"), "个数_NU1,a,n / 个数_NU1 N(10), A C(4), N N(5): 1|b|12; 1||3; 1|b|12");
  EXPECT_EQ(listed("", "''"), "个数_NU1 / 个数_NU1 N(10): 1; 1; 1");
  EXPECT_EQ(listed("a, *a,1+1,'xy'", "chr(4)"),
            "a,_a1,____ABC3,_____BC4 / A C(4), _A1 C(1), ____ABC3 N(2), _____BC4 C(2): b|b|2|xy; ||2|xy; b|b|2|xy");
  // A repeated name gets a numbered suffix, and n=0 keeps the N(5) of the field it names.
  EXPECT_EQ(listed("total=n+1,total=n>5,n=0", "chr(4)"),
            "total,total001,n / TOTAL N(3), TOTAL001 L, N N(5): 13|T|0; 4|F|0; 13|T|0");
  EXPECT_EQ(listed("%a", "chr(2)"), "a,_pxxh1 / A C(4), N N(5), 个数_NUM L, _PXXH1 N(12): b|12|F|1; |3|F|2; b|12|F|1");
}

TEST_F(ExpressionLists, JoinsItsItems) {
  EXPECT_EQ(listed("a,n", "'j'"), "J / J C(6): b   12;     3; b   12");
  EXPECT_EQ(listed("a", "'j'"), "J / J C(1): b; _; b");
  listed("a,n", "chr(1)+'j'");
  EXPECT_EQ(stored("~out").value(1, "J").text(), "   3 ");
  EXPECT_EQ(listed("'No. ',n,a", "chr(1)+chr(1)+'j'"), "J / J M: No. 12b; No. 3; No. 12b");
}

TEST_F(ExpressionLists, NumbersRecordsInSortedOrder) {
  // Ranks are right-aligned in 20 characters, so that they sort as text in numeric order. Equal
  // values share a rank, and records keep their places.
  const std::string one = std::string(19, ' ') + "1";
  const std::string two = std::string(19, ' ') + "2";
  EXPECT_EQ(listed("n", "chr(4)+chr(0)"), "n / N N(5), _PXZD C(20): 12|" + two + "; 3|" + one + "; 12|" + two);
  EXPECT_THAT(listed("n[/D]", "'_pxzd'"),
              testing::StartsWith(" / A C(4), N N(5), 个数_NUM L, _PXZD C(20): b|12|F|" + one));
}

TEST_F(ExpressionLists, LeavesOutWhatCannotBeComputed) {
  EXPECT_EQ(listed("zz,n", "chr(4)"), "n / N N(5): 12; 3; 12");
  EXPECT_EQ(take_messages(), "字段“zz” 不存在");
  // With no item left the call returns F, and ~out still reads as the previous call left it.
  EXPECT_EQ(listed("zz", "chr(4)"), "F / N N(5): 12; 3; 12");
}

// Such an item has no value to leave out on that record: the list fails whole, in every mode.
TEST_F(ExpressionLists, FailsWhereAnItemIsANumberThatIsNotFinite) {
  // Only the second record, where n is 3, divides by zero. ~none is written by no other call, so
  // its absence shows that nothing was output.
  for (const char* mode : {"''", "chr(4)", "chr(2)", "'j'", "chr(1)+chr(1)+'j'", "chr(4)+chr(0)"}) {
    EXPECT_EQ(eval(std::string("strtosjk('t',\"a,36/(n-3),n\",") + mode + ",'~none')"), "F") << mode;
    EXPECT_EQ(take_messages(), "表达式[(36/(n-3))]无法计算\n请检查表达式/字段/字段类型等方面是否有问题") << mode;
    EXPECT_FALSE(context.tables.exists(context.tables.locate("~none"))) << mode;
  }
}

}  // namespace
}  // namespace quarn
