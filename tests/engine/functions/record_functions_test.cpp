/*
 * Checks functions that look at records other than the current one: counts, ranges and values at a
 * distance. The fixture opens staff as sjkfrom, the selected table, and other as ad1, binds an
 * expression once and evaluates it while the staff cursor moves. Functions that scan must put
 * cursors and selection back. Several tests change a table or variable between two evaluations of
 * the same bound expression, so counts kept from the first would show.
 */
#include "engine/functions/functions_test.h"
#include "platform/language/interpreter.h"
#include "support/table/tables.h"

namespace quarn {
namespace {

class RecordFunctions : public UserFunctionsTest {
 protected:
  BoundExpression bind(std::string_view text) {
    return Expression(to_gbk(text)).bind(context.interpreter, scope, Quoting::On);
  }

  // The display texts on all records, each followed by a blank.
  std::string on_each_record(const BoundExpression& expression) {
    std::string shown;
    for (const Row row : staff.all_rows()) {
      cursor.move_to(row);
      shown += expression.value().display_text() + " ";
      // The function may have visited other records, so the cursor is checked after each value.
      EXPECT_EQ(cursor.row(), row);
    }
    return shown;
  }
  std::string on_each_record(std::string_view text) { return on_each_record(bind(text)); }

  // The star marks record 4 as deleted; it still takes part in counts and distances. The tables
  // stand before the scope because its cursors are opened on them.
  Table staff = make_table("K C(2), N N(2)", {"a|1", "b|2", "a|3", "*c|0", "a|5"});
  Table other = make_table("K C(4), N N(4,1)", {"a|1", "a|2", "b|2"});
  Scope scope;
  Cursor& cursor = scope.open("sjkfrom", staff);
  Cursor& other_cursor = scope.open("ad1", other);
};

TEST_F(RecordFunctions, RangesAndRecordCounts) {
  EXPECT_EQ(on_each_record("范围(2,3)"), "F T T F F ");
  // Five staff records and three in ad1 give 5*10+3=53.
  EXPECT_EQ(bind("记录集记录个数()*10+记录集记录个数(ad1)").number(), 53);
  EXPECT_THROW(bind("记录集记录个数(ad2)").value(), Error);
  // The count comes from this field, 35, and not from the single record that holds it.
  const Table current_record = make_table("_总_数0503 N(4)", {"35"});
  scope.select(&scope.open("row", current_record));
  EXPECT_EQ(bind("记录集记录个数()").number(), 35);
}

TEST_F(RecordFunctions, IferrorTakesTheFirstValidAlternative) {
  // An unknown name and text plus number are passed over on all records. 30/n is valid except on
  // record 4, where n is 0 and -1 is taken.
  EXPECT_EQ(on_each_record("iferror(missing, k+1, 30/n, -1)"), "30.00 15.00 10.00 -1 6.00 ");
  expect_results({{"iferror('')", "0"}, {"iferror('1+,x')", "0"}, {"iferror(5)", "5"}});
}

TEST_F(RecordFunctions, CountingFollowsChangesOfTheTableAndOfVariables) {
  const BoundExpression by_key = bind("统计记录集中表达式值为某值的个数(k,'ad1.k')");
  EXPECT_EQ(on_each_record(by_key), "2 1 2 0 2 ");
  other.set(0, "K", "c");
  EXPECT_EQ(on_each_record(by_key), "1 1 1 1 1 ");

  const BoundExpression by_number = bind("统计记录集中表达式值为某值的个数(n,'ad1.n+n*factor')");
  // The variable gets its value after the expression was bound. With factor 0 the values are 1, 2,
  // 2; with 1 they are 2, 4, 4, so only n=2 still finds a match.
  context.interpreter.assign("factor", Value(0));
  EXPECT_EQ(on_each_record(by_number), "1 2 0 0 0 ");
  context.interpreter.assign("factor", Value(1));
  EXPECT_EQ(on_each_record(by_number), "0 1 0 0 0 ");

  // The counted condition reads the current staff record too, so a count made for one record does
  // not hold for the next.
  EXPECT_EQ(on_each_record("统计记录集中表达式值为某值的个数(.t.,'ad1.n<sjkfrom.n')"), "0 1 3 0 3 ");
  EXPECT_THROW(bind("统计记录集中表达式值为某值的个数(1,'ad1.k')").value(), Error);
  EXPECT_EQ(other_cursor.row(), 0U);
  EXPECT_EQ(scope.selected(), &cursor);
}

TEST_F(RecordFunctions, CountingLooksThroughRelatedTablesAndCustomFunctions) {
  Table related = make_table("M N(2)", {"10", "20", "30"});
  // The records of ad1 see 30, 20 and 10 in u, which gives the sums 31, 22 and 12. Changing the
  // first related record to 30 turns 12 into 32 without touching ad1.
  scope.open("u", related).follow(other_cursor, {2, 1, 0});
  context.interpreter.attach(
      Program(to_gbk("function twice(x)\r\nreturn x*2\r\nendfunc\r\n"
                     "function shown(x)\r\n=提醒信息('*')\r\nreturn x\r\nendfunc\r\n")));
  const BoundExpression through_related = bind("统计记录集中表达式值为某值的个数(n*10+12,'ad1.n+u.m')");
  EXPECT_EQ(on_each_record(through_related), "1 0 0 1 0 ");
  related.set(0, "M", Value(30));
  EXPECT_EQ(on_each_record(through_related), "1 1 0 0 0 ");
  EXPECT_EQ(on_each_record("统计记录集中表达式值为某值的个数(n*2,'ad1.n*0+twice(ad1.n)')"), "1 2 0 0 0 ");
  EXPECT_EQ(on_each_record("相隔N个记录后的字段表达式值(n,4,twice(n)>4)"), "2 0 5 0 5 ");
  EXPECT_EQ(on_each_record("统计记录集中表达式值为某值的个数(2,'ad1.n*0+shown(ad1.n)')"), "2 2 2 2 2 ");
  // The function shows a message, so it has to run for 3 records on each of 5 evaluations.
  EXPECT_EQ(host.messages.size(), 15);
}

TEST_F(RecordFunctions, ValuesOfRecordsAtADistance) {
  EXPECT_EQ(on_each_record("相隔N个记录后的字段表达式值(n+1,1)"), "3 4 1 6 1 ");
  EXPECT_EQ(on_each_record("相隔N个记录后的字段表达式值(n,-2)"), "1 1 1 2 3 ");
  // With k the farthest record within reach that has the same k is taken: from record 1, record 4
  // has c, so record 3 gives 3. If none is found, the record itself is used.
  EXPECT_EQ(on_each_record("相隔N个记录后的字段表达式值(n,3,k)"), "3 2 5 0 5 ");
  EXPECT_EQ(on_each_record("相隔N个记录后的字段表达式值(n,-2,k,'b')"), "1 2 2 2 5 ");
}

// Past the last record the distance counts from the last one, and the cursor stays past the end, so that a loop that
// skips, reads at a distance and tests eof() still ends.
TEST_F(RecordFunctions, PastTheLastRecordADistanceCountsFromTheLast) {
  for (const auto& [distance, shown] : {std::pair{"-1", "0"}, {"0", "5"}, {"1", "0"}, {"-2,k", "3"}}) {
    cursor.move_to(kNoRow);
    EXPECT_EQ(bind("相隔N个记录后的字段表达式值(n," + std::string(distance) + ")").value().display_text(), shown)
        << distance;
    EXPECT_EQ(cursor.row(), kNoRow) << distance;
  }
}

TEST_F(RecordFunctions, ALongDistanceStillLimitsTheSearch) {
  staff = make_table("K C(2), N N(2)", std::vector<std::string>(60, "x"));
  for (const Row row : {0, 30, 59}) staff.set(row, "K", "a");
  cursor.move_to(30);
  // From record 31 a distance of 29 just reaches record 60. With 28 it is out of reach, and the
  // search ends at record 31 itself.
  const std::pair<int, int> record_by_distance[] = {{29, 60}, {28, 31}, {-30, 1}, {-29, 31}};
  for (const auto& [distance, record] : record_by_distance) {
    EXPECT_EQ(bind("相隔N个记录后的字段表达式值(recno()," + std::to_string(distance) + ",k)").number(), record);
  }
}

TEST_F(RecordFunctions, AFormulaRunSeesTheResultsOfEarlierRecords) {
  store("t", "N N(2), S N(3)", {"1", "2", "3"});
  // Each s reads the s already stored on the record before: 1+3=4, 2+4=6, 3+6=9, where the first 3
  // is the record count.
  eval(
      "tj('t','.t.',chr(17)+'s=iferror(missing,n)+iif(范围(2,9),相隔N个记录后的字段表达式值(s,-1),记录集记录个数())')");
  EXPECT_EQ(text_of(stored("t")), "1|4; 2|6; 3|9");
}

}  // namespace
}  // namespace quarn
