/*
 * Marks rows, columns and blocks on a grid of five rows and four columns, hides and shows parts of
 * it, and compares the result as a picture of marked cells. The fixture listens to the grid, so
 * the caption that marking produces can be checked as well. Marks belong to records and columns,
 * not to places on the screen, which is why they survive hiding and sorting. The last tests cover
 * when a copy takes the marks and how long the internal clipboard lasts.
 */
#include <gmock/gmock.h>

#include "editing_test.h"
#include "editops/clipboard/copying.h"
#include "editops/marks/hiding.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class MarksTest : public EditingTest, public DocumentListener {
 protected:
  // The grid is a member and so exists before this body runs; it is still alive in the destructor,
  // where the listener must be removed.
  MarksTest() { grid.add_listener(*this); }
  ~MarksTest() override { grid.remove_listener(*this); }
  void caption_replaced(std::string_view text) override { caption = to_utf8(text); }

  // The rows shown, with "#" for a marked cell and nothing for a hidden column.
  std::string picture() const {
    std::string text;
    // Goes through the view in display order, but asks for marks by record, so a reordered grid is
    // drawn as it appears.
    for (const Row record : grid.view().shown()) {
      if (!text.empty()) text += ' ';
      for (std::size_t column = 0; column < grid.columns().size(); ++column) {
        if (!grid.column(column).hidden) text += cell_is_marked(grid, {record, column}) ? '#' : '.';
      }
    }
    return text;
  }

  Document& grid = open("A N(2), B N(2), C N(2), D N(2)", {"1|1|1|1", "2|2|2|2", "3|3|3|3", "4|4|4|4", "5|5|5|5"});
  std::string caption;
};

TEST_F(MarksTest, RowAndColumnMarksReplaceEachOther) {
  markcolumn(grid, 1);
  EXPECT_EQ(picture(), ".#.. .#.. .#.. .#.. .#..");
  // The caption adds up the marked column: 1+2+3+4+5.
  EXPECT_THAT(caption, testing::HasSubstr("合计数值:15"));
  mark_rows(grid, {1, 3});
  EXPECT_EQ(picture(), ".... #### .... #### ....");
  markcolumn(grid, 0);
  EXPECT_EQ(picture(), "#... #... #... #... #...");
  // The second marking of the same row takes the first back. The column mark is gone too, since
  // row marks replaced it.
  mark_rows(grid, {0, 0});
  EXPECT_EQ(grid.marks.markroworcolumn, MarkMode::None);
  EXPECT_EQ(picture(), ".... .... .... .... ....");
}

TEST_F(MarksTest, ABlockSpansWhatIsShownBetweenItsLastTwoCorners) {
  grid.set_order({4, 3, 2, 1, 0});
  filter_out(grid, {2});
  grid.column(1).hidden = true;
  // The corners come in reverse. The view holds records 4, 3, 1, 0, so the block covers the first
  // three; the hidden record 2 and the hidden column 1 lie between the corners and stay unmarked.
  mark_block(grid, 2, 2, 0, 0);
  EXPECT_EQ(picture(), "##. ##. ##. ...");
  EXPECT_FALSE(grid.marks.records.contains(2));
  EXPECT_EQ(grid.column(1).mark, ColumnMark::None);

  // The last corner was row 0, column 0, so the block now runs from there to row 1, column 3. The
  // same cell once more clears the block but keeps a head for the next one.
  markblock(grid, cell_at(grid, 1, 3));
  EXPECT_EQ(picture(), "### ### ... ...");
  markblock(grid, cell_at(grid, 1, 3));
  EXPECT_EQ(picture(), "... ... ... ...");
  EXPECT_TRUE(grid.marks.blockhead);
}

TEST_F(MarksTest, RunsFillTheGapBetweenMarks) {
  mark_rows(grid, {1, 4});
  // The current row is 4, the last one marked, so there is no gap to fill from it.
  fromtomarkrow(grid);
  EXPECT_THAT(host.messages, ElementsAre("提示:需将光标置于未标记的行上"));
  stand_on(grid, 2);
  fromtomarkrow(grid);
  EXPECT_EQ(picture(), ".... #### #### #### ####");
  // The count includes the two rows that were marked before.
  EXPECT_EQ(caption, "本次共涂块4个记录");

  markcolumn(grid, 1);
  pastecolumn(grid, 3);
  EXPECT_THAT(marked_shown_columns(grid), ElementsAre(1, 2, 3));
  clearmarkblock(grid);
  markcolumn(grid, 2);
  mark_columns_up_to(grid, 0);
  EXPECT_THAT(marked_shown_columns(grid), ElementsAre(0, 1, 2));
}

TEST_F(MarksTest, HiddenRowsKeepTheirMarks) {
  filter_out(grid, {0});
  // Record 0 is hidden, so view rows 0 and 2 are records 1 and 3.
  mark_rows(grid, {0, 2});
  displaymarkrow(grid, MarkedRows::Hide);
  EXPECT_EQ(grid.view().shown(), (Rows{2, 4}));
  markblockclear(grid);
  // The marked records return with their marks, which the clearing could not reach while they were
  // hidden. Record 0 stays out, as the filter had hidden it before.
  displaymarkrow(grid, MarkedRows::ShowAgain);
  EXPECT_EQ(picture(), "#### .... #### ....");
  displaymarkrow(grid, MarkedRows::ShowOnly);
  EXPECT_EQ(grid.view().shown(), (Rows{1, 3}));
  EXPECT_EQ(grid.current_row(), 0);
}

TEST_F(MarksTest, HiddenColumnsComeBackWithTheirMarks) {
  markcolumn(grid, 0);
  hidecolumn(grid, ColumnHiding::HideMarked);
  EXPECT_EQ(grid.current().column, 1);
  markcolumn(grid, 2);
  // Column 0 comes back with its mark, and column 2, marked in the meantime, loses its own.
  hidecolumn(grid, ColumnHiding::ShowAll);
  EXPECT_THAT(marked_shown_columns(grid), ElementsAre(0));

  mark_block(grid, 0, 1, 1, 2);
  hidecolumn(grid, ColumnHiding::HideUnmarked);
  EXPECT_EQ(picture(), "## ## .. .. ..");
  // Unlike a row filter, hiding columns counts as a change of the document.
  EXPECT_TRUE(grid.datachanged());
}

TEST_F(MarksTest, ACopyTakesTheMarksUnlessAKeyCopiesTheSelectionInAnUnmarkedCell) {
  EXPECT_FALSE(marks_win(grid, false, CopyTrigger::Menu)) << "without marks";
  mark_rows(grid, {1});
  stand_on(grid, 0);
  EXPECT_TRUE(marks_win(grid, true, CopyTrigger::Menu));
  EXPECT_TRUE(marks_win(grid, false, CopyTrigger::Key));
  // The second argument tells whether text is selected. It beats the marks just when a key is used
  // and the current cell is unmarked; from the menu, or on a marked row, the marks win.
  EXPECT_FALSE(marks_win(grid, true, CopyTrigger::Key));
  stand_on(grid, 1);
  EXPECT_TRUE(marks_win(grid, true, CopyTrigger::Key));
}

TEST_F(MarksTest, TheInternalClipboardLastsUntilItsSourceChangesItsMarksOrCloses) {
  Document& other = open("A N(2)", {"1"});
  mark_rows(grid, {0});
  copy_marks(grid, CopyKind::Copy);
  // Marks changed in another document leave the clipboard alone; a change in its source empties
  // it.
  mark_rows(other, {0});
  EXPECT_EQ(copypasteobj(documents), &grid);
  mark_rows(grid, {1});
  EXPECT_EQ(copypasteobj(documents), nullptr);

  copy_marks(grid, CopyKind::Copy);
  copy_marks(other, CopyKind::Cut);
  // The second copy has replaced the first, so closing its source does not bring the grid back.
  close(other);
  EXPECT_EQ(copypasteobj(documents), nullptr);
}

}  // namespace
}  // namespace quarn
