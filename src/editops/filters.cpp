/*
 * Computes which records an editor hides and hands the result to the document as a new filter. A
 * condition is first turned into a set of records, which then either changes the row marks or is
 * combined with the records hidden so far. The state attached to the document holds the grouping
 * tree and the rows from which a running search started, so that its later filters do not build on
 * each other. Row marks are resumed after a filter has been replaced, since that step looks at the
 * new view.
 */
#include "editops/filters.h"

#include <concepts>

#include "editops/marks/marking.h"
#include "editor/formulas/view_evaluation.h"

namespace quarn {
namespace {

// Asks shows about every record of the table, not just those in view, so a predicate has to
// exclude hidden records itself if they are to stay hidden.
RowFilter filter_showing(const Document& document, FilterForm form, const std::predicate<Row> auto& shows) {
  RowFilter filter{form};
  // From the end, so that the set grows only once.
  for (Row record = document.table().row_count(); record-- > 0;) {
    if (!shows(record)) filter.hidden.set(record);
  }
  return filter;
}

void widen_view(Document& document, RowFilter filter) {
  // Has to come before the new filter: clearing reaches the rows in view, and in the wider view it
  // would also take the marks of rows that were hidden until now.
  if (document.marks.blockhead) markblockclear(document);
  document.set_filter(std::move(filter));
  document.marks.hiderowblock = false;
  resume_row_marks(document);
  delfilterdbffindsomeone(document);
}

void mark_matches(Document& document, const RowSet& matches, FilterUse use) {
  Marks& marks = document.marks;
  // A block keeps its rows in the same record set under Columns mode. Without this step AddMarks
  // would turn them into ordinary row marks.
  if (marks.markroworcolumn == MarkMode::Columns) clearmarkblock(document);
  for (const Row record : document.view().shown()) {
    // With rows 1, 2 and 3 shown, 3 marked and 1 matching, Mark leaves 1 marked, while AddMarks
    // leaves 1 and 3. Hidden rows are not visited and keep their marks.
    if (matches.contains(record) || use == FilterUse::Mark) marks.records.set(record, matches.contains(record));
  }
  marks.markroworcolumn = includerowblock(document) ? MarkMode::Rows : MarkMode::None;
  marks.premarkedrowrecno = marks.markroworcolumn == MarkMode::Rows ? document.view().shown().back() : kNoRow;
  marks.blockhead.reset();
  marks.copied.reset();
  document.notify(&DocumentListener::marks_changed);
}

const RowSet& hidden_from_search(Document& document) {
  std::optional<RowSet>& base = document.attachment<FilterState>().filterdbffindsomeone;
  if (!base) base = document.view().filter().hidden;
  return *base;
}

void show_matches(Document& document, const RowSet& matches, FilterUse use) {
  // This may refer to the filter in force, so the new filter is built in full before set_filter
  // replaces the old one.
  const RowSet& hidden = use == FilterUse::Search ? hidden_from_search(document) : document.view().filter().hidden;
  document.set_filter(filter_showing(document, FilterForm::Condition, [&](Row record) {
    const bool shown = !hidden.contains(record);
    // With 1 and 2 shown and 2 and 5 matching, Widen shows 1, 2 and 5, and Narrow shows 2. Search
    // also shows 5 if it was shown when the search began.
    return use == FilterUse::Widen ? shown || matches.contains(record) : shown && matches.contains(record);
  }));
}

// The records that within admits and inverted does not.
RowFilter others_within(const Document& document, FilterForm form, const RowFilter& within, const RowFilter& inverted) {
  return filter_showing(
      document, form, [&](Row record) { return !within.hidden.contains(record) && inverted.hidden.contains(record); });
}

RowFilter inverted_filter(Document& document, Inverted what) {
  ShownTree* tree = document.attachment<FilterState>().tree;
  // Read before invert_checks changes the check marks, because the inversion needs the selection
  // as it was.
  const std::optional<RowFilter> selection = tree ? tree->selection() : std::nullopt;
  if (selection && (what == Inverted::TreeSelection || document.view().filter().form == FilterForm::TreeSelection)) {
    tree->invert_checks();
    return others_within(document, FilterForm::TreeSelection, tree->treeviewfilter0(), *selection);
  }
  // A tree without checked nodes is taken away first, and the filter is read afterwards.
  if (tree && !selection) tree->hide();
  const RowFilter& filter = document.view().filter();
  // A Plain filter comes back unchanged; the inverse of one that hides nothing would show no row.
  if (filter.form == FilterForm::Plain) return filter;
  return others_within(document, FilterForm::Condition, selection.value_or(RowFilter{}), filter);
}

}  // namespace

void FilterState::end_search() {
  filterdbffindsomeone.reset();
  missledbffindsomeone.reset();
}

void delfilterdbffindsomeone(Document& document) { document.attachment<FilterState>().end_search(); }

void end_duplicate_view(Document& document) {
  if (checkthesameone(document)) document.set_filter({FilterForm::Condition, document.view().filter().hidden});
}

void show_all_rows(Document& document) {
  widen_view(document, {});
  // Comes after the widening, because the tree is built over the rows then shown.
  if (ShownTree* tree = document.attachment<FilterState>().tree) tree->rebuild();
}

void show_tree_base(Document& document) {
  ShownTree* tree = document.attachment<FilterState>().tree;
  if (tree) tree->clear_checks();
  widen_view(document, tree ? tree->treeviewfilter0() : RowFilter{});
}

void show_tree_selection(Document& document, RowFilter selection) {
  document.set_filter(std::move(selection));
  resume_row_marks(document);
  delfilterdbffindsomeone(document);
  document.go_to_record(document.view().record_at(0));
}

bool filtercondi(Document& document, std::string_view condition, FilterUse use, std::string_view key_pair) {
  // Happens before the condition is evaluated, so a condition that fails ends the duplicate view
  // too.
  end_duplicate_view(document);
  const std::optional<Rows> meeting = records_meeting(document, condition, key_pair);
  if (!meeting) return false;
  if (use == FilterUse::Mark || use == FilterUse::AddMarks) {
    mark_matches(document, RowSet(*meeting), use);
  } else {
    show_matches(document, RowSet(*meeting), use);
  }
  // Marking ends a running search as well; only another search filter keeps its starting rows.
  if (use != FilterUse::Search) delfilterdbffindsomeone(document);
  const Rows& shown = document.view().shown();
  // When no row is left, the current record is not moved from here.
  if (!shown.empty()) document.go_to_record(use == FilterUse::Search ? shown.front() : shown.back());
  return true;
}

void unfiltercondi(Document& document, Inverted what) {
  document.set_filter(inverted_filter(document, what));
  resume_row_marks(document);
  document.go_to_record(document.view().record_at(0));
}

}  // namespace quarn
