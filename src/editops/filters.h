// Narrowing and widening the rows that an editor shows. Each of these ends a duplicate view.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document.h"
#include "editor/lists/value_choices.h"

namespace quarn {

// What the filters need of a grouping tree.
class ShownTree {
 public:
  virtual ~ShownTree() = default;

  // The filter that was in force when the tree was built, in the form Plain or TreeBase.
  virtual RowFilter treeviewfilter0() const = 0;
  // The filter, in the form TreeSelection, that the checked nodes stand for; nothing when no node is checked.
  virtual std::optional<RowFilter> selection() const = 0;
  // These two change the check marks, and leave the document's filter to the caller.
  virtual void clear_checks() = 0;
  virtual void invert_checks() = 0;
  // Builds the tree again from its saved expression, over the rows now shown.
  virtual void rebuild() = 0;
  // Takes the tree away, keeping the rows that are shown.
  virtual void hide() = 0;
};

// What an editor remembers between two filters: document.attachment<FilterState>().
struct FilterState : DocumentListener {
  explicit FilterState(Document&) {}

  // Set by the grouping tree for as long as it is shown.
  ShownTree* tree = nullptr;
  // The records that were hidden when the running search first filtered; its further filters choose among the others.
  std::optional<RowSet> filterdbffindsomeone;
  // The values that the search box's drop-down list offers, once it has collected them.
  SharedChoices missledbffindsomeone;

  void end_search();
  // A related window is about to show other rows than those that the search began with.
  void master_moving() override { end_search(); }
};

// Ends the running search: its next filter starts from the rows then shown.
void delfilterdbffindsomeone(Document& document);

// Whether a duplicate view is in force.
inline bool checkthesameone(const Document& document) {
  return document.view().filter().form == FilterForm::Duplicates;
}
// Keeps the rows of a duplicate view, but in display order and as an ordinary filter.
void end_duplicate_view(Document& document);

// Removes the filter; a grouping tree is built again over all the rows.
void show_all_rows(Document& document);
// Unchecks a grouping tree and shows the rows that it was built over. Without a tree, removes the filter.
void show_tree_base(Document& document);
// Shows what the checked nodes of a grouping tree stand for, and goes to the first row.
void show_tree_selection(Document& document, RowFilter selection);

// What is done with the records that meet a condition.
enum class FilterUse {
  Narrow,    // of the rows shown, only they stay
  Widen,     // they are shown as well
  Mark,      // of the rows shown, only they are marked
  AddMarks,  // those that are shown are marked as well
  Search,    // as Narrow, but from the rows that were shown before the running search
};

// Applies a condition, in which ____记录号 is the row number, and goes to the last row, or after a search to the first.
// A blank condition is met by all. False, with the same rows shown, when the engine has reported that it fails.
bool filtercondi(Document& document, std::string_view condition, FilterUse use = FilterUse::Narrow,
                 std::string_view key_pair = {});

enum class Inverted { Filter, TreeSelection };

// Shows the rows that are not shown now; while nodes of a grouping tree are checked, those within its selection or
// base.
void unfiltercondi(Document& document, Inverted what = Inverted::Filter);

}  // namespace quarn
