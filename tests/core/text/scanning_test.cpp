/*
 * Checks the scanners that find separators, brackets, record sets and field names in formula text
 * without being misled by quotes or by the second bytes of GBK characters. Most are pure functions
 * from text to text, tested through tables of input and expected output. Positions here count from
 * 0.
 */
#include "core/text/scanning.h"

#include <gmock/gmock.h>

#include "core/text/identifiers.h"
#include "core/text/literals.h"
#include "core/text/set_references.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// The cases are written in UTF-8; the routine sees GBK, and its result is turned back for the
// comparison. The input is printed when a case fails.
template <typename Routine>
void expect_results(Routine routine, Cases cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(to_utf8(routine(to_gbk(text))), expected) << text;
}

TEST(Scanning, ListsSplitAtTheTopLevelOnly) {
  // Quotes, closed brackets and <<...>> protect their commas, and an apostrophe inside [...] opens
  // no string. The unclosed parenthesis protects nothing, so (z is cut at its comma and an empty
  // item follows.
  EXPECT_THAT(split_top_level("f(a,')'),<<b,c>>,[it's,],,'x,y',(z,"),
              ElementsAre("f(a,')')", "<<b,c>>", "[it's,]", "", "'x,y'", "(z", ""));
  // The second bytes of these characters are "[" and "]".
  EXPECT_EQ(split_top_level("乕,乚"_gbk).size(), 2);
  EXPECT_EQ(split_top_level("[字段..G(\"],\")],b"_gbk).size(), 2);
}

TEST(Scanning, BracketRunsAreReadFromTheInside) {
  // In a run of three the two innermost signs belong to the set and are masked; the outer one
  // stays as a comparison sign.
  EXPECT_EQ(mask_set_brackets("z<<<s>>>1 and '<<'=[>>]"), "z<\x17s\x18>1 and '<<'=[>>]");
  // The outer pair closes at 13 and 14, and the forward search returns the last character of the
  // closing mark. The backward search starts from such a place and returns the first character of
  // the opening one.
  EXPECT_EQ(strfindnext("<<<<a>>+<<b>>>>", 0, "<<", ">>"), 14);
  EXPECT_EQ(strfindnext("<<<<a>>+<<b>>>>", 14, "<<", ">>", ScanDirection::Backward), 0);
  EXPECT_EQ(strfindnext("z<<<s>>", 6, "<<", ">>", ScanDirection::Backward), 2);
}

TEST(Scanning, RecordNumbers) {
  // The whole chain before the dot, call groups included, becomes the bracketed argument of recno.
  // Quoted text stays as it is.
  expect_results(torecno, {{"x+____记录号", "x+recno()"},
                           {"1+<<s>>.____记录号", "1+recno([<<s>>])"},
                           {"<<s>>(a)(f(b)).____记录号", "recno([<<s>>(a)(f(b))])"},
                           {"\"it's\"+____记录号+'____记录号'", "\"it's\"+recno()+'____记录号'"}});
}

TEST(Scanning, DefinitionsInsideAnExpression) {
  // A definition is replaced by its value where it stands, and so are the other uses, even earlier
  // ones. A value that mentions its own name is not expanded again, which would never end. Inner
  // definitions are resolved first, and an unclosed one leaves the text alone.
  expect_results([](const std::string& text) { return jljreferreplace(text); },
                 {{"<<a>>=<<b>>+<<a>>", "<<b>>+<<b>>"},
                  {"<<a>>-<<a>>=<<<<a>>+<<b>>>>", "<<<<a>>+<<b>>>>-<<<<a>>+<<b>>>>"},
                  {"<<a>>=<<<<b>>=<<c>>+<<b>>>>+<<a>>", "<<<<c>>+<<c>>>>+<<<<c>>+<<c>>>>"},
                  {"<<a>>=<<b", "<<a>>=<<b"}});
  EXPECT_EQ(jljreferreplace("<<a>>=<<b>>", "<<a>>"), "<<b>>");
}

TEST(Scanning, TheRecordSetAtTheCursor) {
  // An open parenthesis leads back to the set it belongs to, past a finished <<b>>.y inside it.
  // Once the condition is closed and an operator follows, no set applies.
  expect_results(pbeforejlj, {{"<<a>>(x>1 and ", "<<a>>"},
                              {"<<a>>(x>1)(f(g(", "<<a>>"},
                              {"<<a>>.<<b>>.", "<<b>>"},
                              {"<<a>>(c).substr(x,", "<<a>>"},
                              {"<<a>>(c).(", "<<a>>"},
                              {"<<a>>(x=<<b>>.y and ", "<<a>>"},
                              {"<<$<<a>>,f(k", "<<a>>"},
                              {"<<a>>(x>1) and ", ""},
                              {"f(x).g(", ""},
                              {"x+1", ""}});
  // Position 6 is the start of substr, just behind the set and its dot. The result is 0 when no
  // call follows the set.
  EXPECT_EQ(ratedlastjlj("<<a>>.substr(f("), 6);
  EXPECT_EQ(ratedlastjlj("sum(<<a>>.fld"), 0);
  EXPECT_EQ(ratedlastjlj("<<a>>."), 0);
}

TEST(Identifiers, AreToldByWholeCharacters) {
  EXPECT_TRUE(isvariable("誠_1"_gbk));
  EXPECT_FALSE(isvariable("1a") || isvariable("a ") || isvariable("a[b") || isvariable(""));
  EXPECT_TRUE(isvariabledim("arr( 1 ,i)"));
  EXPECT_FALSE(isvariabledim("arr(1, i)") || isvariabledim("arr()") || isvariabledim("arr(02)"));
  EXPECT_TRUE(findzdminsss("fld", "a_fld+fld"));
  EXPECT_FALSE(findzdminsss("x", "誠x"_gbk));
}

TEST(Identifiers, RenamingTouchesOnlyTheField) {
  // Bare names and those of set t are renamed, but not t.x, other sets' fields or quoted text. In
  // a.and.x the dots belong to the operator, so x is bare. Text inside {{...}} counts as formula
  // even within quotes.
  expect_results([](const std::string& text) { return replzdminss(text, "x", "y", "t"); },
                 {{"x+ax+t.x+<<t>>.x+'x'", "y+ax+t.x+<<t>>.y+'x'"},
                  {"<<t>>.xy+<<u>>.x", "<<t>>.xy+<<u>>.x"},
                  {"a.and.x", "a.and.y"},
                  {"\"x {{x+1}} x {{x\"+x", "\"x {{y+1}} x {{x\"+y"}});
}

TEST(Literals, MaskingKeepsPositions) {
  // The five characters of 'x,y' with its quotes become five blanks, so later positions still
  // match the original text.
  EXPECT_EQ(transtringto0("a='x,y'+[p]", " "), "a=     +   ");
  EXPECT_EQ(transtringto1("a='x,y'+[p]", " "), "a=+[p]");
  EXPECT_EQ(transtringto0("'a'+\"b+'c'"), "+\"b+'c'");
}

}  // namespace
}  // namespace quarn
