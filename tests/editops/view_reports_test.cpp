/*
 * Sums up, groups and lists what is marked in a small table, or all its shown rows when nothing is
 * marked. The tests change marks and filters step by step on one shared document, so each expected
 * text depends on the calls before it. Totals come back as a new table, while listings go to a
 * file, the host's log or a print callback according to the queued answers.
 */
#include "editops/column_structure.h"
#include "editops/filters.h"
#include "editops/group_totals.h"
#include "editops/marks/marking.h"
#include "editops/selection_totals.h"
#include "editops/view_listing.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

using testing::EndsWith;

class ViewReports : public EditorTest {
 protected:
  std::string summary() { return to_utf8(sumeditdbf(rows).text); }
  std::string totals(std::string_view list, TotalGroups groups) {
    return text_of(createtotaltable(rows, *group_totals_request(rows, groups).source, list, groups).value());
  }
  void list(ListingStyle style, const Path& file = {}) {
    selectprint(
        rows, style, [&](auto, auto) { return file; }, [&](std::string_view text) { printed = to_utf8(text); });
  }

  // AB with C and A with BC join to the same text, ABC. The last row, with its leading asterisk,
  // is not among the three records counted.
  Document& rows = open("K C(2), L C(2), A N(4,2), B N(1)", {"AB|C|9.50|1", "A|BC|1.25|2", "AB|C|9.50|3", "*Z||1|1"});
  std::string printed;
};

TEST_F(ViewReports, TheSummaryFollowsTheMarks) {
  EXPECT_EQ(summary(), "可见共3个记录");
  markcolumn(rows, 2);
  markcolumn(rows, 3);
  // The average is per record, not per cell: 26.25 over three records is 8.75, although six cells
  // were added.
  EXPECT_EQ(summary(), "合计可见记录区域3个记录,合计数值:26.25平均值为:8.75");
  mark_block_between(rows, {0, 0}, {1, 1});
  EXPECT_EQ(summary(), "所选涉及2个记录");
  markrow(rows);
  EXPECT_EQ(summary(), "合计所选块区域1个记录,合计数值:10.50平均值为:10.50");
  filtercondi(rows, "b>1");
  EXPECT_EQ(summary(), "合计可见记录区域2个记录,合计数值:15.75平均值为:7.88");
  filtercondi(rows, "b>9");
  EXPECT_EQ(summary(), "");
}

TEST_F(ViewReports, TheReportListsTheValues) {
  EXPECT_EQ(to_utf8(selection_report(rows, 0)),
            "可见记录个数3\n[K]非空值个数:3\n汇集值唯一值共2个，列表如下:AB,A\n\n汇集值列表如下:\nAB,A,AB");
  // The block spans a text and a number column. Just the numbers enter the total, 9.50 + 1.25 +
  // 9.50 = 20.25, while the value lists take both.
  mark_block_between(rows, {0, 1}, {2, 2});
  EXPECT_EQ(
      to_utf8(selection_report(rows, 0)),
      "合计所选块区域3个记录\n字段:A\n合计数值:20.25\n平均值为:6.75\n汇集值唯一值共2个，列表如下:C,9.50,BC,1.25\n\n"
      "结构样式（先横再竖）汇集值列表如下:\nC,9.50,BC,1.25,C,9.50\n\n"
      "序列样式（先竖再横）汇集值列表如下:\nC,BC,C,9.50,1.25,9.50");
}

TEST_F(ViewReports, GroupsAreToldApartByTheirValuesNotByTheJoinedText) {
  EXPECT_EQ(totals("k,l", TotalGroups::Sorted), "ABC|1|A|BC|1.25|2; ABC|2|AB|C|19.00|4");
  EXPECT_EQ(totals("k", TotalGroups::FirstAppearance), "AB|2|AB|C|19.00|4; A|1|A|BC|1.25|2");
  // Runs joins neighbouring rows alone, so the A between them keeps the two AB rows apart.
  EXPECT_EQ(totals("k", TotalGroups::Runs), "AB|1|AB|C|9.50|1; A|1|A|BC|1.25|2; AB|1|AB|C|9.50|3");
  EXPECT_EQ(rows.accessory.fieldexplistcreatetotaltable, "k");
  EXPECT_TRUE(rows.datachanged());
}

TEST_F(ViewReports, AnEmptyListTotalsTheMarkedRowsAsTheyAreShown) {
  editcolumn(rows, 3, Field::number("C", 4, 1));
  mark_rows_between(rows, 1, 2);
  // With no grouping fields the marked rows make one total row without key or count columns; its
  // texts come from the first marked row.
  EXPECT_EQ(totals("", TotalGroups::Sorted), "A|BC|10.75|5.0");
}

TEST_F(ViewReports, ListingsGoToAFileTheScreenOrThePrinter) {
  mark_block_between(rows, {0, 1}, {1, 2});
  // One queue of answers serves all four listings, so a question added to an earlier one would
  // shift the answers of the rest.
  host.answers = {Answer::Yes, Answer::No, Answer::No, Answer::No, Answer::Yes, Answer::Cancel};
  const Path file = data_folder / "list.txt";
  list(ListingStyle::List, file);
  EXPECT_THAT(to_utf8(contents(file)),
              EndsWith("\n所选块列表式输出(打印时间2024.03.15 09:30:00)\r\n汇总情况：\r\n"
                       "[L]非空值个数:2\r\n[A]:10.75\r\n\r\n\r\nL\tA\r\nC\t9.50\r\nBC\t1.25\r\n"));
  EXPECT_THAT(host.messages, testing::ElementsAre(EndsWith("list.txt")));

  list(ListingStyle::RecordSheets);
  EXPECT_THAT(host.log, EndsWith("[L]C  \r\n[A]9.50 \r\n\r\n[L]BC \r\n[A]1.25 \r\n\r\n\r\n"));
  list(ListingStyle::List);
  EXPECT_THAT(printed, testing::ContainsRegex("BC +1.25"));
  // Emptied so that text left from the previous listing cannot hide whether the cancelled one
  // printed anything.
  printed.clear();
  list(ListingStyle::RecordSheets);
  EXPECT_EQ(printed, "");
}

}  // namespace
}  // namespace quarn
