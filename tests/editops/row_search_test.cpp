/*
 * Searches one column of a table for a text, moves the current cell to the hit, and can filter the
 * view down to the rows with that value. The text is read according to the type of the field. The
 * column and the text are set before find_next, and later calls go on from the hit before.
 */
#include "editops/row_search.h"

#include "editops/editing_test.h"

namespace quarn {
namespace {

using RowSearchTest = EditingTest;

TEST_F(RowSearchTest, FindsAndFiltersByValuesOfEachType) {
  Document& table = open("名 C(6), 数 N(5,1), 日 D, 是 L, 注 M",
                         {"a\"b'|1.5|2024.01.05|T|短", "|0||F|短而更长", "abcdef|-2|2024.01.06|F|"});
  struct Case {
    const char* field;
    const char* text;
    Row record;
  };
  // The first text holds both kinds of quotes, so neither kind alone can enclose it in a
  // condition. Dates match without leading zeros, and t matches a true value.
  const Case cases[] = {{"名", "a\"b'", 0}, {"名", "", 1},  {"数", "", 1},         {"数", "-2", 2},
                        {"日", " . . ", 1}, {"是", "t", 0}, {"日", "2024.1.6", 2}, {"注", "短而更长", 1}};
  RowSearch search(table);
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.field) + each.text);
    // The case before left one row in view, and the same search object serves all cases.
    filter_out(table, {});
    search.start_in(column_of(table, each.field));
    search.set_text(to_gbk(each.text));
    EXPECT_TRUE(search.find_next());
    EXPECT_EQ(table.current().record, each.record);
    search.filter();
    EXPECT_EQ(table.view().shown(), Rows{each.record});
  }
}

TEST_F(RowSearchTest, AnotherDirectionGoesOnFromTheCurrentRowButAnotherTextFromTheTop) {
  Document& table = open("名 C(6)", {"xa", "a", "b", "a"});
  RowSearch search(table);
  search.start_in(0);
  search.set_text("a");
  // The hit is in xa, where a starts at offset 1. Two more steps lead to rows 1 and 3, and going
  // up from there passes b and ends at row 1.
  EXPECT_EQ(search.find_next().value().start, 1u);
  search.find_next();
  search.find_next();
  search.set_mode(SearchMode::Up);
  search.find_next();
  EXPECT_EQ(table.current_row(), 1u);
  search.set_text("x");
  EXPECT_EQ(search.mode(), SearchMode::Down);
  search.find_next();
  EXPECT_EQ(table.current_row(), 0u);
}

}  // namespace
}  // namespace quarn
