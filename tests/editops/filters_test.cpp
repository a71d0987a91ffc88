/*
 * Applies filter conditions, inversions and the duplicate view to small tables and checks which
 * rows are shown, marked or current. A condition works on the view that earlier calls left, so the
 * calls of a test form a chain whose order matters. The FilterUse argument decides whether a
 * condition narrows, widens, searches or marks. For grouping trees, a small tree object supplies
 * the filters and logs the calls made to it.
 */
#include "editops/filters.h"

#include "editops/duplicate_view.h"
#include "editops/marks/marking.h"
#include "support/editor/editor_test.h"

namespace quarn {
namespace {

// A tree that was built over the records 0 to 3, and has one node to check: the records 0 and 1.
struct TwoNodeTree : ShownTree {
  // The set lists the hidden records, not the shown ones: hiding 4 leaves the base 0 to 3.
  RowFilter treeviewfilter0() const override { return {FilterForm::TreeBase, RowSet(Rows{4})}; }
  std::optional<RowFilter> selection() const override {
    if (!checked) return std::nullopt;
    return RowFilter{FilterForm::TreeSelection, RowSet(Rows{2, 3, 4})};
  }
  // These calls change nothing but the log, so a test has to set checked itself.
  void clear_checks() override { calls += "clear "; }
  void invert_checks() override { calls += "invert "; }
  void rebuild() override { calls += "rebuild "; }
  void hide() override { calls += "hide "; }

  bool checked = true;
  std::string calls;
};

class Filters : public EditorTest {
 protected:
  Value current_number() const { return numbers.value({numbers.current().record, 0}); }

  // The asterisk makes the sixth record a deleted one, so even n=6 cannot bring it into view.
  Document& numbers = open("N N(1)", {"1", "2", "3", "4", "5", "*6"});
};

TEST_F(Filters, NarrowWithinTheViewOrWidenIt) {
  filtercondi(numbers, "n>2");
  filtercondi(numbers, "n#4");
  EXPECT_EQ(shown(numbers), "3; 5");
  EXPECT_EQ(current_number(), Value(5));
  filtercondi(numbers, "n=1 or n=6", FilterUse::Widen);
  EXPECT_EQ(shown(numbers), "1; 3; 5");
  filtercondi(numbers, "____记录号>1"_gbk);
  EXPECT_EQ(shown(numbers), "3; 5");
  // The record number is the place in the view, counted from 1: with 3 and 5 shown, the second row
  // is the 5, whose record index is 4.
  filtercondi(numbers, R"("第{{____记录号}}行"="第2行")"_gbk, FilterUse::Mark);
  EXPECT_EQ(numbers.marks.records.records(), Rows{4});
  unfiltercondi(numbers);
  EXPECT_EQ(shown(numbers), "1; 2; 4");
  show_all_rows(numbers);
  EXPECT_EQ(shown(numbers), "1; 2; 3; 4; 5");
  EXPECT_FALSE(numbers.datachanged());
}

TEST_F(Filters, AFailingConditionLeavesTheView) {
  filtercondi(numbers, "n>3");
  // A quotient by zero has no place in an order, so comparing it fails the condition; nor is there a date or a text
  // that it makes, which a template reports with the list it failed in.
  const std::pair<const char*, std::size_t> failing[] = {{"missing>1", 1},
                                                         {"n/0>1", 1},
                                                         {"iif(n>4,n/0,1)>0", 1},
                                                         {"exp(n*1000)>1", 1},
                                                         {"ctod('2024.01.01')+n/0>date()", 1},
                                                         {R"("{{n/(n-5)}}"="x")", 2}};
  // One failing row is enough to reject the whole filter: iif(n>4,n/0,1) yields 1 for the 4 and
  // fails for the 5, and both stay in view.
  for (const auto& [condition, messages] : failing) {
    SCOPED_TRACE(condition);
    host.messages.clear();
    EXPECT_FALSE(filtercondi(numbers, condition));
    EXPECT_THAT(host.messages, testing::SizeIs(messages));
    EXPECT_EQ(shown(numbers), "4; 5");
  }
  // One that is never reached fails nothing.
  EXPECT_TRUE(filtercondi(numbers, "n>0 or n/0>1"));
  EXPECT_EQ(shown(numbers), "4; 5");
}

TEST_F(Filters, EachSearchFilterStartsFromTheRowsBeforeTheSearch) {
  filtercondi(numbers, "n>1");
  filtercondi(numbers, "n=5", FilterUse::Search);
  numbers.add_blank_records(1);
  // The search before had left just the 5, but this one starts again from 2 to 5 and the new blank
  // record, whose number is 0.
  filtercondi(numbers, "n<4", FilterUse::Search);
  EXPECT_EQ(shown(numbers), "2; 3; 0");
  EXPECT_EQ(current_number(), Value(2));
  // A plain filter ends the search and makes 2 and 3 the new starting view, so the next search
  // finds 3 but not 4 or 5.
  filtercondi(numbers, "n>0");
  filtercondi(numbers, "n>2", FilterUse::Search);
  EXPECT_EQ(shown(numbers), "3");
}

TEST_F(Filters, MarkingLeavesTheMarksOfHiddenRows) {
  filtercondi(numbers, "n<3", FilterUse::Mark);
  filtercondi(numbers, "n>1");
  // Record 0 is hidden by now and keeps its mark. Among the shown rows, record 1 loses its mark
  // and record 3 gets one; AddMarks then adds record 4 without clearing.
  filtercondi(numbers, "n=4", FilterUse::Mark);
  filtercondi(numbers, "n=5", FilterUse::AddMarks);
  EXPECT_EQ(numbers.marks.records.records(), (Rows{0, 3, 4}));

  // Clears the marks in view; the hidden mark on record 0 is what keeps the mode at Rows.
  markblockclear(numbers);
  show_all_rows(numbers);
  EXPECT_EQ(numbers.marks.markroworcolumn, MarkMode::Rows);
}

TEST_F(Filters, InvertAndResetWithinAGroupingTree) {
  TwoNodeTree tree;
  numbers.attachment<FilterState>().tree = &tree;
  // The view is now the checked node, 1 and 2. After n=1 a plain inversion stays within that node
  // and gives 2, whereas inverting the tree selection gives the rest of the base, 3 and 4.
  numbers.set_filter(*tree.selection());
  filtercondi(numbers, "n=1");
  unfiltercondi(numbers);
  EXPECT_EQ(shown(numbers), "2");
  unfiltercondi(numbers, Inverted::TreeSelection);
  EXPECT_EQ(shown(numbers), "3; 4");
  show_tree_base(numbers);
  EXPECT_EQ(shown(numbers), "1; 2; 3; 4");
  // With no node checked, the inversion is taken against the base of 1 to 4, which leaves the 5.
  tree.checked = false;
  unfiltercondi(numbers);
  EXPECT_EQ(shown(numbers), "5");
  show_all_rows(numbers);
  EXPECT_EQ(tree.calls, "invert clear hide rebuild ");
}

TEST_F(Filters, TheDuplicateViewGroupsTheRowsInView) {
  Document& keys = open("K C(1), N N(1)", {"B|1", "A|2", "B|3", "C|4", "A|5", "C|6"});
  filtercondi(keys, "n<6");
  // C|6 is hidden, so C|4 has no equal in view and is left out. Groups follow the first row of
  // their value, B before A. The inversion then shows the remaining rows, the hidden C|6 among
  // them.
  checkifthesameone(keys, "K", DuplicateRows::Repeated);
  EXPECT_EQ(shown(keys), "B|1; B|3; A|2; A|5");
  unfiltercondi(keys);
  EXPECT_EQ(shown(keys), "C|4; C|6");
  EXPECT_FALSE(checkthesameone(keys));

  show_all_rows(keys);
  // The result of n>3 is part of the compared value: it separates A|5 from A|2, while B|3 still
  // repeats B|1 and C|6 repeats C|4.
  checkifthesameone(keys, "k,n>3", DuplicateRows::OnePerValue);
  EXPECT_EQ(shown(keys), "B|1; A|2; C|4; A|5");
  checkifthesameone(keys, "", DuplicateRows::Repeated);
  EXPECT_EQ(shown(keys), "B|1; A|2; C|4; A|5");
}

}  // namespace
}  // namespace quarn
