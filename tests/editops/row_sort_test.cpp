/*
 * Sorts a document by a list of keys, as the sort builder hands it over, and checks the display
 * order alone, after a filter, in a duplicate view, and after saving and reopening.
 */
#include "editops/row_sort.h"

#include "editops/duplicate_view.h"
#include "editops/filters.h"
#include "editor/files/saving.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

class RowSort : public EditorTest {
 protected:
  void sort(std::string_view list) { sorteditdbf(rows, {BuilderOutcome::Uncounted, to_gbk(list)}); }

  Document& rows = open("K C(1), N N(1)", {"x|1", "b|2", "y|3", "a|4", "b|5"});
};

TEST_F(RowSort, EqualRowsEndInRecordOrderAndClosingTheBuilderRestoresIt) {
  sort("n[/D]");
  // The sort before had put b|5 ahead of b|2; equal keys fall back to record order and not to the
  // earlier display.
  sort("k");
  EXPECT_EQ(shown(rows), "a|4; b|2; b|5; x|1; y|3");
  // The record number is the place in the current display, so sorting it downwards reverses what
  // is shown.
  sort("____记录号[/D]");
  EXPECT_EQ(shown(rows), "y|3; x|1; b|5; b|2; a|4");
  EXPECT_EQ(rows.current().record, 0);
  // An outcome without a list means that the builder was closed. The order goes back to that of
  // the records, but the last list is kept for the next request.
  sorteditdbf(rows, {});
  EXPECT_EQ(shown(rows), "x|1; b|2; y|3; a|4; b|5");
  EXPECT_EQ(sort_request(rows)->text, "____记录号[/D]"_gbk);
}

TEST_F(RowSort, AFilteredViewIsSortedIntoOneRunBetweenTheHiddenRows) {
  filtercondi(rows, "k<'c'");
  // The view b|2, a|4, b|5 becomes one run in the place of its first row. The hidden y|3, which
  // stood inside it, moves behind the run.
  sort("n[/D]");
  show_all_rows(rows);
  EXPECT_EQ(shown(rows), "x|1; b|5; a|4; b|2; y|3");
}

TEST_F(RowSort, OnlyTheViewOfOneRowPerValueCanBeSortedAndIsSavedSo) {
  checkifthesameone(rows, "k", DuplicateRows::Repeated);
  EXPECT_FALSE(sort_request(rows));
  EXPECT_THAT(host.messages, testing::ElementsAre(testing::HasSubstr("不允许排序")));

  show_all_rows(rows);
  checkifthesameone(rows, "k", DuplicateRows::OnePerValue);
  sort("n[/D]");
  EXPECT_EQ(shown(rows), "a|4; y|3; b|2; x|1");
  ASSERT_TRUE(savefile(rows, {}));
  const Path file = rows.file.editpredbf;
  close(rows);
  // The hidden b|5 returns in front of the sorted rows, whose order was saved.
  EXPECT_EQ(shown(open(file)), "b|5; a|4; y|3; b|2; x|1");
}

}  // namespace
}  // namespace quarn
