/*
 * Evaluates calls of the language's built-in functions and compares the display text of each
 * result, so decimals, padding and date layout are checked along with the value. The pairs go
 * through expect_values() of the shared fixture, which turns the UTF-8 text into GBK, evaluates it
 * in the fixture's scope and gives "error" and a code when an Error is thrown. Calls that ask for
 * the present time get the fixture's fixed clock, 29 February 2024, 13:05:09.
 */
#include "language_test.h"

namespace quarn {
namespace {

using Builtins = LanguageTest;

TEST_F(Builtins, CutBytesOrCharacters) {
  // A Chinese character takes two bytes in GBK. The plain functions count bytes and those ending
  // in c count characters: len('张a') is 3 and lenc('张a') is 2, hence 3*10+2 = 32.
  expect_values({{"left('张三a',2)", "张"},
                 {"leftc('张三a',2)", "张三"},
                 {"right('a张',9)", "a张"},
                 {"rightc('a张b',2)", "张b"},
                 {"left('abc',-1)", ""},
                 {"substr('abcd',2,2)", "bc"},
                 {"substr('abcd',3)", "cd"},
                 {"substr('abcd',9)+substr('abcd',0)", ""},
                 {"substrc('张a三b',2,2)", "a三"},
                 {"stuff('abcd',2,2,'X')", "aXd"},
                 {"stuff('ab',9,1,'X')", "abX"},
                 {"len('张a')*10+lenc('张a')", "32"},
                 {"ltrim(' a ')+trim(' b ')+alltrim(' c ')", "a  bc"}});
}

TEST_F(Builtins, SearchByWholeCharacters) {
  // The second bytes of 誠, 東 and 丄 in GBK equal the codes of the backslash, the bar and the letter
  // A. A search or change of case that went byte by byte would find them inside the characters.
  // Positions are still counted in bytes, so the backslash after 誠 stands at 3.
  expect_values({{"at('1t','abc1t')", "4"},
                 {"at('1','ab1caa1t',2)", "7"},
                 {"rat('1','a1bc1t')", "5"},
                 {"rat('1','ab1caa1t',2)", "3"},
                 {"at('\\','誠\\')", "3"},
                 {"at('a','a',2)", "0"},
                 {"occurs('|','東|東|')", "2"},
                 {"strtran('東|a','|','-')", "東-a"},
                 {"strtran('aXbX','X')", "ab"},
                 {"strtran('aaaa','a','b',2,2)", "abba"},
                 {"chrtran('张a三','三a','四')", "张四"},
                 {"like('张?','张三  ')", "T"},
                 {"like('a*c','abd')", "F"},
                 {"upper('a東')+lower('B丄')", "A東b丄"}});
}

TEST_F(Builtins, BuildTexts) {
  // padr() gives a blank rather than half of 三. str() is ten wide without decimals unless told
  // otherwise, and gives up decimals before it gives stars: 123.46 needs six places, so five leave
  // 123.5.
  expect_values({{"padl(45,4,'0')", "0045"},
                 {"padr('张三',3)+'|'", "张 |"},
                 {"replicate('ab',2)+space(1)", "abab "},
                 {"chr(asc('张'))+chr(65)", "张A"},
                 {"chr(-1)", "error 11"},
                 {"str(12.5)", "        13"},
                 {"str(-1.005,6,2)", " -1.01"},
                 {"str(123.456,5,2)", "123.5"},
                 {"str(1234,3)", "***"}});
}

TEST_F(Builtins, Numbers) {
  // Halves go away from zero, and mod() takes the sign of its divisor: 7-(-3)*(-3) = -2.
  expect_values({{"round(2.675,2)", "2.68"},
                 {"round(-2.5,0)", "-3"},
                 {"round(1250,-2)", "1300"},
                 {"int(-2.7)", "-2"},
                 {"ceiling(2.1)", "3"},
                 {"floor(-2.1)", "-3"},
                 {"abs(-1.50)", "1.50"},
                 {"mod(7,-3)", "-2"},
                 {"val(' 12.50元')", "12.50"},
                 {"val('x')", "0"},
                 {"sqrt(2)", "1.41"},
                 {"round(pi(),6)", "3.141593"},
                 {"log10(1000)=3", "T"},
                 {"sqrt(-1)", "error 11"},
                 {"rand(5)=rand(5) and rand()<>rand()", "T"}});
}

TEST_F(Builtins, Choose) {
  expect_values({{"max(1,3.5,2)", "3.5"},
                 {"min('b','a')", "a"},
                 {"max(1,'a')", "error 9"},
                 {"between(2,2,3)", "T"},
                 {"between(4,2,3)", "F"},
                 {"inlist('b ','a','b')", "T"},
                 {"inlist(1,2)", "F"},
                 {"empty(' ')", "T"}});
}

TEST_F(Builtins, Dates) {
  // Weeks begin on Sunday, so 7 January 2024 opens week 2 and a Thursday is day 5.
  expect_values({{"date()", "2024.02.29"},
                 {"ttoc(datetime())", "2024.02.29 13:05:09"},
                 {"ttoc(datetime(2020,1,2,3),1)", "20200102030000"},
                 {"date(2023,2,29)", ""},
                 {"dtos(ctod('2008-4-3'))", "20080403"},
                 {"ctod('2008.04.03')", "2008.04.03"},
                 {"ctod('x')", ""},
                 {"gomonth(date(),12)", "2025.02.28"},
                 {"dow(date())", "5"},
                 {"week({^2024.01.06})", "1"},
                 {"week({^2024.01.07})", "2"},
                 {"year(datetime())+sec(datetime())", "2033"},
                 {"dtoc(ttod(ctot('2020.01.02 03:04:05')))", "2020.01.02"}});
}

}  // namespace
}  // namespace quarn
