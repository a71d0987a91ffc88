/*
 * Checks how expressions are read, bound and evaluated, from single operators to the errors they
 * raise. Most tests compare display texts through the fixture; others bind an Expression once and
 * then move cursors, or ask it for its dependencies. Mistakes of grammar are errors of the whole
 * text, while unknown names and wrong types count only where evaluation gets to them. The
 * fixture's scope and interpreter are shared by the statements of one test, so cursors opened and
 * variables assigned early on are seen by the later ones.
 */
#include "language_test.h"
#include "platform/language/tokens.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using Expressions = LanguageTest;

TEST_F(Expressions, NumbersAreExactAndCarryTheirDecimals) {
  // A sum keeps the longer count of decimals and a product adds the counts: 1.5*1.25 has three. A
  // remainder takes the sign of the divisor, so -7%3 is 2. The twenty-digit sum would lose its
  // last digits in a double.
  expect_values({{"0.1+0.2=0.3", "T"},
                 {"1.50+2", "3.50"},
                 {"1.5*1.25", "1.875"},
                 {"10/4", "2.50"},
                 {"1/3*3", "1.00"},
                 {"-1.50", "-1.50"},
                 {"99999999999999999998+1", "99999999999999999999"},
                 {"-7%3", "2"},
                 {".5+1e2", "100.5"}});
}

TEST_F(Expressions, Precedence) {
  // The sign binds tighter than the power, so -2^2 is (-2)^2 = 4.
  expect_values({{"1+2*3", "7"},
                 {"10-2-3", "5"},
                 {"-2^2", "4.00"},
                 {"2*3**2", "18.00"},
                 {"2^-1", "0.50"},
                 {"not 1=2", "T"},
                 {"!.f. and .f.", "F"},
                 {".t. or .t. and .f.", "T"},
                 {"1=1.and..not.2<1", "T"},
                 {"1<2=.t.", "T"},
                 {"1 +\r\n\t2", "3"}});
}

TEST_F(Expressions, Texts) {
  // The minus moves the blanks at the end of its left text behind the right one: 'a  '-'b' is 'ab
  // '. 乕 and 廬 have the codes of the square brackets as second bytes, which must neither open nor
  // close a text.
  expect_values({{"'a'+\"b\"+[c[d]]", "abc[d]"},
                 {"'a  '-'b'+'|'", "ab  |"},
                 {"'a '='a'", "T"},
                 {"'ab'='a'", "F"},
                 {"'a '=='a'", "F"},
                 {"'a'#'b'", "T"},
                 {"'a '<='a'", "T"},
                 {"'啊'<'张' and '座'>'邓'", "T"},
                 {"'b'$'abc'", "T"},
                 {"''$'abc'", "F"},
                 {"'\\'$'誠'", "F"},
                 {"[乕]+[廬]", "乕廬"}});
  // Without exact, = compares only as far as the right text goes: 'ab'='a' holds and 'a'='ab'
  // doesn't. The double == still compares whole texts.
  scope = Scope({.exact = false});
  expect_values({{"'ab'='a'", "T"}, {"'a'='ab'", "F"}, {"'ab'<>'a'", "F"}, {"'ab'=='a'", "F"}});
}

TEST_F(Expressions, Dates) {
  // A number added to a date counts days, but added to a date with a time it counts seconds.
  expect_values({{"{^2024.02.28}+2", "2024.03.01"},
                 {"1+{2024.12.31}", "2025.01.01"},
                 {"{^2024-03-01}-{^2024.02.01}", "29"},
                 {"{^2024.01.01 00:00:00}-1", "2023.12.31 23:59:59"},
                 {"{^2024.01.01}<{^2024.01.01 00:00:01}", "T"},
                 {"{}", ""},
                 {"{  / /}={}", "T"},
                 {"empty({  / / : :})", "T"},
                 {"{^2023.02.29}", "error 10"},
                 {"{}+{}", "error 9"}});
}

TEST_F(Expressions, MistakesOfMeaningAreRaisedOnlyWhenReached) {
  // A skipped operand or branch may hold unknown names, wrong types or too few arguments, as and,
  // or and iif() evaluate just what they need.
  expect_values({{".f. and nothing", "F"},
                 {".t. or 1+'a'", "T"},
                 {"iif(.t.,1,left())", "1"},
                 {"nothing", "error 12"},
                 {"nothing(1)", "error 12"},
                 {"a.b", "error 13"},
                 {"1+'a'", "error 9"},
                 {"'a'+1", "error 9"},
                 {"1='1'", "error 9"},
                 {"1 and .t.", "error 9"},
                 {"left('a')", "error 11"}});
}

TEST_F(Expressions, AnUnknownNameIsToldAsWritten) {
  // Names are matched without regard to case, yet the message must repeat the spelling of the
  // source, not a folded form of it.
  const std::pair<const char*, const char*> cases[] = {{"aA>1", "找不到字段或变量“aA”"},
                                                       {"len(aA)", "找不到字段或变量“aA”"},
                                                       {"1=1 and aA", "找不到字段或变量“aA”"},
                                                       {"noSuch(1)", "找不到函数或过程“noSuch”"}};
  for (const auto& [expression, told] : cases) {
    try {
      interpreter.evaluate(to_gbk(expression), scope);
      ADD_FAILURE() << expression;
    } catch (const Error& error) {
      EXPECT_EQ(to_utf8(error.text()), told) << expression;
    }
  }
  // The same must hold when the name is met in a substitution, where it is looked up by another
  // path than a plain variable.
  try {
    interpreter.run(Program("? &aB"));
    ADD_FAILURE();
  } catch (const Error& error) {
    EXPECT_EQ(to_utf8(error.text()), "找不到字段或变量“aB”");
  }
}

TEST_F(Expressions, AQuotientByZeroIsNotFiniteAndCannotBeCompared) {
  // A quotient by zero is a value that shows as ten stars; the comparison is what fails. The order
  // of operands therefore matters: "1/0>1 or .t." raises the error, ".t. or 1/0>1" never gets to
  // it. max() and min() hand the value on, so min(1/0,1) fails only once it is compared with 0.
  expect_values({{"1/0", "**********"},
                 {"max(2,1/0,3)", "**********"},
                 {"1/0>1", "error 39"},
                 {"1<1/0", "error 39"},
                 {"1/0=1/0", "error 39"},
                 {"iif(1/0#0,1,2)", "error 39"},
                 {"1/0>1 or .t.", "error 39"},
                 {".t. or 1/0>1", "T"},
                 {"between(1/0,0,9)", "error 39"},
                 {"inlist(1,2,1/0)", "error 39"},
                 {"min(1/0,1)>0", "error 39"}});
}

TEST_F(Expressions, ANumberThatIsNotFiniteMakesNoDateWholeNumberOrText) {
  // Turning such a value into a date, a count or a text raises error 39, also when exp() or log()
  // produced it.
  expect_values({{"{^2024.01.01}+1/0", "error 39"},
                 {"1/0+{^2024.01.01}", "error 39"},
                 {"{^2024.01.01}-1/0", "error 39"},
                 {"{^2024.01.01 10:00:00}+1/0", "error 39"},
                 {"{^2024.01.01}+exp(1000)", "error 39"},
                 {"gomonth({^2024.01.01},1/0)", "error 39"},
                 {"date(2024,1/0,1)", "error 39"},
                 {"left('abc',1/0)", "error 39"},
                 {"round(2.5,1/0)", "error 39"},
                 {"str(1/0)", "error 39"},
                 {"val(str(log(0)))", "error 39"},
                 {"padl(1/0,3)", "error 39"},
                 // Numbers made of it stay not finite, for whatever uses them to meet.
                 {"round(1/0,2)", "**********"},
                 {"int(exp(1000))", "**********"},
                 {"abs(log(0))", "**********"},
                 {"sqrt(-1)", "error 11"},
                 // A number that is finite but too wide still gives stars, and one far off an empty date.
                 {"str(123456,3)", "***"},
                 {"{^2024.01.01}+1", "2024.01.02"},
                 {"{^2024.01.01}+10^20", ""}});
}

TEST_F(Expressions, DamagedTextGivesAnError) {
  for (const char* text : {"", "1+", "(1", "1)", "'a", "[a[b]", "f(1,", "1 2", "a.", "and", "{^2020", "1|2"}) {
    EXPECT_EQ(shown(text), "error 10") << text;
  }
  // Each repetition nests one level deeper. The depth has to end in an Error, because a call stack
  // that overflows can't be caught and would end the whole test run.
  for (const char* opening : {"(", "-", "!", "abs(", "1+("}) {
    EXPECT_EQ(shown(repeated(opening, 100'000) + "1"), "error 103") << opening;
  }
  // shown() catches nothing but Error, so a failed allocation that came out as another exception
  // would fail the test.
  EXPECT_EQ(shown("space(1e15)"), "error 204");
}

TEST_F(Expressions, FlatChainsMayBeVeryLong) {
  // A chain grows in length, not in depth, so the limit on nesting must not apply to it: 100,000
  // times "1+" and a last 1 make 100001.
  EXPECT_EQ(shown(repeated("1+", 100'000) + "1"), "100001");
  EXPECT_EQ(shown(repeated("1=2 or ", 100'000) + ".t."), "T");
  EXPECT_EQ(shown("len(" + repeated("'a'+", 100'000) + "'')"), "100000");
}

TEST_F(Expressions, FollowTheirCursorsAndSeeEarlierWrites) {
  const Table bonus = make_table("奖金 N(4)", {"50"});
  Cursor& cursor = scope.open("t", staff);
  // The list gives the row of b for each row of t: none for the first, the bonus of 50 for the
  // second, none for the third.
  scope.open("b", bonus).follow(cursor, {kNoRow, 0, kNoRow});
  interpreter.assign("工资"_gbk, Value(7));
  // A bare 工资 is the field of the selected table, while m.工资 is the variable set to 7. In the
  // first row b has no row and adds 0: 1200.50+0+7 = 1207.50.
  const BoundExpression sum = Expression("工资+B.奖金+m.工资"_gbk).bind(interpreter, scope);
  EXPECT_EQ(sum.number().text(), "1207.50");
  expect_values({{"姓名+'|'", "张三  |"}, {"eof('b')", "T"}, {"t.nothing", "error 12"}, {"eof('x')", "error 13"}});

  cursor.move_to(1);
  // The expression is not bound again. It reads the cursor's present row and the table's present
  // content: 900+50+7 = 957.00.
  staff.set(1, "工资"_gbk, 900);
  EXPECT_EQ(sum.number().text(), "957.00");
  // Rows count from 0 in C++ and records from 1 in the language, so the second row of t and the
  // first of b give 2*10+1 = 21.
  expect_values({{"deleted()", "T"}, {"recno()*10+recno('b')", "21"}, {"reccount()", "3"}});

  // Without a row, the cursor stands behind the last record: recno() is the count plus one, and
  // fields give empty values.
  cursor.move_to(kNoRow);
  expect_values({{"recno()", "4"}, {"eof() and !deleted() and empty(姓名) and empty(入职)", "T"}});
}

TEST_F(Expressions, TellWhatTheyDependOn) {
  const Cursor& cursor = scope.open("t", staff);
  const auto dependencies = [&](std::string_view text) {
    return Expression(text).bind(interpreter, scope).dependencies();
  };
  // 工资 and t.工资 are one field and are listed once, in the order of first use. x and X are one name
  // too, told in capitals.
  const Dependencies plain = dependencies("iif(x,工资,t.工资)+len(姓名)+X+u.v"_gbk);
  EXPECT_THAT(plain.fields, ElementsAre(FieldUse{&cursor, 1}, FieldUse{&cursor, 0}));
  EXPECT_THAT(plain.other_names, ElementsAre("X", "U.V"));
  EXPECT_FALSE(plain.other_rows || plain.side_effects || plain.varies);
  EXPECT_TRUE(dependencies("recno()").other_rows);
  EXPECT_TRUE(dependencies("rand()").varies);
  EXPECT_TRUE(dependencies("custom()").side_effects);
  // Position 4 is that of b, counted from 0; the qualifier a stands at 2.
  EXPECT_EQ(Expression("f(a.b)").names().at(0).position, 4u);
}

TEST_F(Expressions, LiteralsReadBack) {
  // A quotation mark would end the literal, so it is written as chr(34), and two braces in a row
  // are split between two literals.
  EXPECT_EQ(to_literal("a\"b{{c"), R"("a"+chr(34)+"b{"+"{c")");
  const Date day = Date::from_parts(2024, 2, 29);
  const std::vector<Value> values = {"",
                                     "\"+f()+\"",
                                     "{{{x}}'[\r\n ",
                                     std::string("\0\x17\x81", 3),
                                     "誠"_gbk,
                                     Decimal::from_units(-1250, 2),
                                     Decimal(1) / Decimal(8),
                                     true,
                                     day,
                                     Date(),
                                     DateTime(day, 1, 2, 3),
                                     DateTime()};
  // Reading back must give the same value and run nothing: the quotation marks around +f()+ would
  // otherwise close the text and call f.
  for (const Value& value : values) EXPECT_TRUE(interpreter.evaluate(to_literal(value)) == value) << to_literal(value);
}

TEST(Tokens, KeepDoubleByteCharactersWhole) {
  std::vector<std::string> texts;
  // The second byte of 乕 is the code of an opening bracket, and the dot after 1.5 begins .or.
  // instead of going on with the number.
  for (const Token& token : tokenize("a.乕1>=1.5.or.[廬]"_gbk)) texts.push_back(to_utf8(token.text));
  EXPECT_THAT(texts, ElementsAre("a", ".", "乕1", ">=", "1.5", ".or.", "[廬]"));
}

}  // namespace
}  // namespace quarn
