/*
 * Checks how plain text is turned into a table, with the separators and the column widths worked
 * out from the text itself.
 */
#include "core/text/tabular_text.h"

#include <gmock/gmock.h>

#include "support/table/tables.h"

namespace quarn {
namespace {

TEST(TabularText, FindsItsSeparators) {
  EXPECT_EQ(structure_of(createlssjkfromstr("a,bb,\r\nd,e")), "第001列 C(1), 第002列 C(2), 第003列 C(1)");
  EXPECT_EQ(text_of(createlssjkfromstr("a,b,c\r\nd,e")), "a|b|c; d|e|");
  EXPECT_EQ(text_of(createlssjkfromstr("a,b,c\r\nd,e", TextLayout::Transposed)), "a|d; b|e; c|");
  EXPECT_EQ(text_of(createlssjkfromstr("1,2,3")), "1; 2; 3");
  // The first line sets two columns, so f is dropped; the blank line between rows is kept, those
  // at the end are not.
  EXPECT_EQ(text_of(createlssjkfromstr("a b,c\n\nd e f\n\n")), "a|b,c; |; d|e");
  EXPECT_EQ(createlssjkfromstr(std::string(300, '\t') + "x").column_count(), 255);
  EXPECT_EQ(createlssjkfromstr("").row_count(), 0);
}

}  // namespace
}  // namespace quarn
