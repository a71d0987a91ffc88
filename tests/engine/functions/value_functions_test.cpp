/*
 * Checks functions that turn single values into others: list items, character positions, number
 * masks, rounding, periods and dates. Each case is a call text and the display text it must give.
 * The last test is the exception and expects an error for numbers that are not finite.
 */
#include "engine/functions/functions_test.h"

#include "platform/text/error.h"

namespace quarn {
namespace {

using ValueFunctions = UserFunctionsTest;

TEST_F(ValueFunctions, ListItemsAreTakenAndSortedByWholeCharacters) {
  // The second byte of 東 is | in GBK, so a split by bytes would cut the character. Parentheses
  // keep (z,a) together as one item, and the empty item sorts first.
  expect_results({{"字符串内列表值提取('a,b,c')", "a"},
                  {"字符串内列表值提取('a,b,c  ',3,' ')", "c"},
                  {"字符串内列表值提取('a,b,c',4)+字符串内列表值提取('a,b,c',0)", ""},
                  {"字符串内列表值提取('東|西',2,'|')", "西"},
                  {"字符串内列表值重排('张,李 ,(z,a),')", ",(z,a),李,张"},
                  {"字符串内列表值重排('b,x、a','、')", "a、b,x"}});
}

TEST_F(ValueFunctions, CharacterPositionsCountBytes) {
  // /48-57 stands for the character codes of the digits. In ab12 the modes give the first digit 3,
  // the last digit 4, the first other character 1 and the last other character 2. Searching from
  // the end, 王 gives 3, the place of its second byte.
  expect_results({{"字符位置('/48-57','ab12')", "3"},
                  {"字符位置('/48-57','ab12',1)", "4"},
                  {"字符位置('/48-57','ab12',2)", "1"},
                  {"字符位置('/48-57','ab12',3)", "2"},
                  {"字符位置('/128-','a王张b')", "2"},
                  {"字符位置('x/王/46','a王.张b',.t.)", "4"},
                  {"字符位置('王','a王b',1)", "3"},
                  {"字符位置('科长','瞥')", "0"}});
}

TEST_F(ValueFunctions, MasksCodesAndRoundingUp) {
  // 7.6 is rounded before it is masked. In 编号 the 1 takes the last byte, and the broken half of 号
  // is dropped too. Rounding up goes towards the larger number, so -1.25 gives -1.2.
  expect_results({{"字符串前导掩码('0000',7.6)", "0008"},
                  {"字符串前导掩码('0000',' 12345 ')", "12345"},
                  {"字符串前导掩码('编号',1)", "编1"},
                  {"字符串前导掩码('0000',{^2024.01.02})", "2024.01.02"},
                  {"汉字拼音代码('张a三  ')", "z s"},
                  {"roundup(1.1,2)=1.1", "T"},
                  {"roundup(2.341,2)", "2.35"},
                  {"roundup(-1.25,1)", "-1.2"},
                  {"roundup(1201,-2)", "1300"},
                  {"roundup(2/3*3,0)", "2"}});
}

TEST_F(ValueFunctions, PeriodsCountWholeUnits) {
  // January 31 to February 29 is not yet a full month. The order of the two dates does not matter,
  // as the 29 days show. As a year and month, 2024.1 means October, because the number has lost
  // its final zero.
  expect_results({{"相隔时期('2024.01.31',20240229,'m')", "0"},
                  {"相隔时期({^2024.02.29},'2024.01.31','D')", "29"},
                  {"相隔时期('2000.05.10','2024.05.09')", "23"},
                  {"相隔时期('','2024.05.09')", "0"},
                  {"截止当前年龄('2000.03.15')", "24"},
                  {"截止当前年龄('2000.03.16')", "23"},
                  {"数字型年月()", "2024.03"},
                  {"数字型年月('2023-8-26')", "2023.08"},
                  {"数字型年月转换为日期型(2024.1)", "2024.10.01"},
                  {"数字型年月转换为日期型(2024.13)", ""},
                  {"数字型年月转换为日期型('x')", "x"}});
}

TEST_F(ValueFunctions, DatesOfAnyFormAreFormatted) {
  expect_results({{"日期时间字符化({^2024.05.31 14:03:05},'yyyy年m月d日hh:mm')", "2024年5月31日14:03"},
                  {"日期时间字符化({^2024.05.31 14:03:05})", "2024.05.31 14:03:05"},
                  {"日期时间字符化(2024.1,'YY.MM')", "24.10"},
                  {"日期时间字符化(20230826,'YYYY/MM/DD')", "2023/08/26"},
                  {"日期时间字符化('2024-5-31')", "2024.05.31"},
                  {"日期时间字符化('202405')", "2024.05.01"},
                  {"日期时间字符化({},'YYYY')", ""}});
}

TEST_F(ValueFunctions, ANumberThatIsNotFiniteIsNoDate) {
  for (const char* call : {"相隔时期(1/0,{^2024.01.01},'D')", "截止当前年龄(log(0))", "数字型年月(1/0)",
                           "数字型年月转换为日期型(1/0)", "日期时间字符化(exp(1000))", "日期格式转换(1/0,'N')",
                           "某年月偏移N个月后的年月(1/0,1)", "某年月偏移N个月后的年月(2024.01,1/0)"}) {
    try {
      // When eval throws, the failure has not been recorded yet, so only a call that returns a
      // value fails here.
      ADD_FAILURE() << call << " gave " << eval(call);
    } catch (const Error& error) {
      EXPECT_EQ(error.code(), ErrorCode::Overflow) << call;
    }
  }
}

}  // namespace
}  // namespace quarn
