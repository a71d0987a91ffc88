/*
 * Checks the calculator by typing expressions and comparing the shown value, type and number of
 * terms, and then its helpers for capital amounts and tidying of pasted data. Typed text is first
 * cut down to the lines to be summed; its terms are then evaluated and added, and the result is
 * formatted on request. One fixture works with the core alone, the other with stored tables,
 * because some terms change data and must run exactly once.
 */
#include "support/core/core_test.h"
#include "support/engine/engine_test.h"
#include "toolbox/calculator/calculation.h"
#include "toolbox/calculator/data_tidying.h"

namespace quarn {
namespace {

using Calculator = CoreTest;

TEST_F(Calculator, SumsTheTermsSinceTheLastEmptyLine) {
  // In the first case 9 stands before the empty line and is dropped: 1 + 2 + 3*4 = 15. Blanks
  // separate terms except inside brackets, so "10 - 3" adds 10 and 3 to 13, while "(10 -3)/3" is a
  // single term, 7/3. Terms of different types give no result.
  const std::pair<std::string, std::string> sums[] = {{"9\r\n\r\n1\r\n2 3*4", "15.000 结果为数字型 共3个数字相加"},
                                                      {"10 - 3 nothing", "13.000 结果为数字型 共2个数字相加"},
                                                      {"(10 -3)/3", "2.333 结果为数字型 共1个数字相加"},
                                                      {"'a' 'b' 'c'", "abc 结果为字符型 共3个数字相加"},
                                                      {"{^2024.01.31}+1", "2024.02.01 结果为日期型 共2个数字相加"},
                                                      {"1>2", "F 结果为逻辑型 共1个数字相加"},
                                                      {"1 'a'", " 结果非法无效 共2个数字相加"}};
  for (const auto& [typed, shown] : sums) {
    const Calculation sum = calculate(context, lines_to_sum(typed));
    EXPECT_EQ(to_utf8(sum.result_text(3) + " " + sum.type_caption() + " " + sum.terms_caption()), shown);
  }
}

// A value sent to the calculator is summed with what stands before it, or continues an expression left open.
TEST_F(Calculator, AddsASentValueToTheTermBeforeIt) {
  // The sent value is 5. After a finished term it is added, 10 + 12 + 5 = 27; after an open
  // operator it completes the term, 10 + 12*5 = 70. Labels and notes count as nothing, leaving 10
  // + 5 = 15, and on a date it adds days.
  const std::pair<std::string, std::string> sums[] = {{"10\r\n12", "27.00"},
                                                      {"10\r\n12*", "70.00"},
                                                      {"10\r\n12-", "17.00"},
                                                      {"10\r\n房租", "15.00"},
                                                      {"10\r\nrent", "15.00"},
                                                      {"10\r\n房租：", "15.00"},
                                                      {"10\r\n房租:", "15.00"},
                                                      {"10\r\n[注]", "15.00"},
                                                      {"10\r\n12 ", "27.00"},
                                                      {"10\r\n(1+2)", "18.00"},
                                                      {"10\r\nmax(1,2)", "17.00"},
                                                      {"{^2024.01.31}", "2024.02.05"},
                                                      {"", "5.00"}};
  for (const auto& [typed, sum] : sums) {
    // The helper sees what has been typed so far and returns only the text to append, so both
    // parts are joined before the calculation.
    const std::string text = to_gbk(typed) + sent_value_text(to_gbk(typed), " 5");
    EXPECT_EQ(calculate(context, lines_to_sum(text)).result_text(2), sum) << typed;
  }
}

using CalculatorOnTables = EngineTest;

TEST_F(CalculatorOnTables, RunsEachTermOnce) {
  store("v", "金额 N(8,2)", {"10.00", "20.50"});
  store("q", "A N(3)", {"1"});
  const struct {
    std::string typed, shown, messages;
  } sums[] = {
      {"tj('v','.t.',chr(17)+'金额=金额+1')", "T 结果为逻辑型 共1个数字相加", ""},
      {"fhappenddata('q',1,1)", "T 结果为逻辑型 共1个数字相加", ""},
      {"1 2=3 tj('v','.t.',chr(17)+'金额=金额+1')", " 结果非法无效 共3个数字相加", ""},
      {"tj('missing','.t.',chr(17)+'金额=金额+1') 5", " 结果非法无效 共2个数字相加", "tj1不存在文件:missing.dbf"},
      {"fhappenddata('missing',1,1) 5", "5.00 结果为数字型 共1个数字相加", ""},
      // Only a term that may change something stands for its value; the others are read with it as written.
      {"1 2=3 len(screendisp('x'))-1", "T 结果为逻辑型 共3个数字相加", ""},
      {"'a' screendisp('b') 'c'$'abc'", "T 结果为逻辑型 共3个数字相加", ""},
  };
  for (const auto& [typed, shown, messages] : sums) {
    const Calculation sum = calculate(context, to_gbk(typed));
    EXPECT_EQ(to_utf8(sum.result_text(2) + " " + sum.type_caption() + " " + sum.terms_caption()), shown) << typed;
    EXPECT_EQ(take_messages(), messages) << typed;
  }
  // Two of the cases with this table succeed in running the update, and 10.00 + 1 + 1 = 12.00. One
  // of them has an invalid sum as a whole, yet its change was made, and made once. A second
  // evaluation, for instance to find out the type, would show here as a higher amount.
  EXPECT_EQ(text_of(stored("v")), "12.00; 22.50");
  EXPECT_EQ(text_of(stored("q")), "1; 1");
  // One letter for each term that displays something; a repeated evaluation would double it.
  EXPECT_EQ(host.log, "xb");
}

TEST_F(Calculator, ShowsANumberAsStrWritesItInTwentyCharacters) {
  const struct {
    std::string typed;
    int decimals;
    std::string shown;
  } numbers[] = {
      {"1234567.123", 16, "1234567.123000000000"},
      {"-1234567890123456789.5", 2, "-1234567890123456790"},
      // Stars would hide a whole part too long for the field, so it is shown whole.
      {"123456789012345678901.5", 2, "123456789012345678901.50"},
      {"1/0", 2, "**********"},
  };
  for (const auto& [typed, decimals, shown] : numbers) {
    EXPECT_EQ(calculate(context, typed).result_text(decimals), shown) << typed;
  }
}

TEST_F(Calculator, SummarisesASelection) {
  EXPECT_EQ(
      to_utf8(selection_summary(context, "12 abc 3.5", 2)),
      "共1行2个数字相加，所选10个字符，包含+-号的纯数字之和为15.5,共10个字节,asc码列表:49,50,32,97,98,99,32,51,46,53");
  EXPECT_EQ(to_utf8(selection_summary(context, " a\r b\rc", 0)), "共2行7个字节,asc码列表:32,97,13,32,98,13,99");
}

TEST(CapitalAmounts, AreWrittenAsOnACheque) {
  // A run of zeros is written as a single 零, as in 1001, and a group of zeros is not named, as in
  // 100000001. Amounts that are too large and texts that are no number give no value, shown here
  // as "?".
  const std::pair<std::string, std::string> amounts[] = {{"1234.56", "壹仟贰佰叁拾肆元伍角陆分"},
                                                         {"1001", "壹仟零壹元"},
                                                         {"10500.00", "壹万零伍佰元"},
                                                         {"20.05", "贰拾元伍分"},
                                                         {"10", "壹拾元"},
                                                         {"100000000", "壹亿元"},
                                                         {"100000001", "壹亿零壹元"},
                                                         {"1000000000000", "壹万亿元"},
                                                         {"0.50", "伍角"},
                                                         {"0.00", "零元"},
                                                         {"-5", "负伍元"},
                                                         {"1000000000000000", "?"},
                                                         {"abc", "?"}};
  for (const auto& [number, capitals] : amounts) EXPECT_EQ(to_utf8(bigwrite(number).value_or("?")), capitals);
}

TEST(DataTidying, SeparatesTextsFromNumbers) {
  // As pairs, a tab parts text and number and a return ends the pair; a tab that is already there
  // is not doubled. As cells, existing tabs and lines stay and each change between text and number
  // adds a tab. A sign or a leading point belongs to the number.
  EXPECT_EQ(transtringnumber("张三100李四-2.5"_gbk, NumberSplit::Pairs), "张三\t100\r李四\t-2.5\r"_gbk);
  EXPECT_EQ(transtringnumber("100张三200\t李四"_gbk, NumberSplit::Pairs), "100\t张三\r200\t李四"_gbk);
  EXPECT_EQ(transtringnumber("a.5b\r\n7\tc1", NumberSplit::Cells), "a\t.5\tb\r7\tc\t1");
}

TEST(DataTidying, EditsColumns) {
  const std::string text = "a\t一二三\tc\r\nd\txyz\r\ne"_gbk;
  EXPECT_EQ(eraseandleft(text, ColumnEdit::KeepFirst, 0, 0), "a\rd\re\r");
  EXPECT_EQ(eraseandleft(text, ColumnEdit::DeleteColumn, 14, 0), "a\tc\rd\re\r");
  // Offsets count bytes from zero, so 4 and 2 select 二, the second character of its cell. Other
  // rows lose the same character and not the same bytes, which turns "xyz" into "xz". Rows without
  // that column stay as they are.
  EXPECT_EQ(eraseandleft(text, ColumnEdit::DeletePositions, 4, 2), "a\t一三\tc\rd\txz\re\r"_gbk);
  // Only quotes that enclose a whole cell are removed. Line breaks and doubled quotes inside stay,
  // as does the quote in the middle of the last cell.
  EXPECT_EQ(without_cell_quotes(" a\t\"b\n\"\"c\"\"d\"\r\n\"e\nf\"\t5\" x"), "a\tb\n\"\"c\"\"d\r\ne\nf\t5\" x");
}

}  // namespace
}  // namespace quarn
