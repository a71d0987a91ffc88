/*
 * Groups the shown rows of an editor into a tree and turns the checked nodes into a row filter.
 * displayeditdbftree computes the levels, notes in base_ which records were hidden beforehand, and
 * hands a new tree to replace, through which each change of groups_ goes. A check then runs from
 * nodecheckevent through checked_records to a TreeSelection filter laid over base_. The methods
 * that read or set checks need a tree to be present; restore, hide, records_added and rows_changed
 * can do without.
 */
#include "editops/tree/document_tree.h"

#include "core/settings/history.h"
#include "editops/progress.h"
#include "editor/open_documents.h"
#include "engine/failure.h"
#include "engine/lists/list_items.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// None when the list cannot be computed.
std::vector<TreeLevel> compute_levels(Document& document, std::string_view list) {
  const AsCurrentEditor acting(document);
  Engine& engine = document.engine();
  const std::optional<ComputedList> computed =
      result_of(engine, [&] { return compute_list(engine, document.table(), list); });
  // A failed computation gives no levels, which displayeditdbftree reports as false.
  if (!computed) return {};
  std::vector<TreeLevel> levels;
  for (const ListItem& item : computed->items) levels.push_back({item.expression, computed->table.column(item.column)});
  return levels;
}

}  // namespace

bool DocumentTree::displayeditdbftree(const TreeExpression& expression) {
  std::vector<TreeLevel> levels = compute_levels(document_, expression.list);
  // Left before any change to the document, so an expression that fails keeps the former tree and
  // its filter.
  if (levels.empty()) return false;

  const RowView& view = document_.view();
  // Must precede base_: otherwise records left unchecked in the former tree would count as hidden
  // beforehand, and no check in the new tree could bring them back.
  if (view.filter().form == FilterForm::TreeSelection) document_.set_filter({});
  base_ = view.filter().form == FilterForm::Plain ? RowFilter{} : RowFilter{FilterForm::TreeBase, view.filter().hidden};
  document_.accessory.treeviewexpression = expression.stored();
  // A copy, because levels is moved into the tree below; rows_changed uses it to regroup without
  // computing the list again.
  levels_ = levels;
  expression_ = expression;
  replace(
      std::make_shared<GroupTree>(std::move(levels), view.shown(), total_for(expression), leftc120s(expression.list)));
  return true;
}

void DocumentTree::restore() {
  // Clears the flag while reading it. A successful rebuild sets it again through replace; after a
  // failure it stays off.
  if (!std::exchange(document_.accessory.tree_shown, false)) return;
  rebuild();
  if (!groups_) document_.context().host.message("由于树型目录表达式记算出错，请予调整"_gbk);
}

void DocumentTree::nodecheckevent(GroupTree::Node node, bool checked) {
  // Lives to the end of the method, so the wait message stands until the new selection has been
  // shown and is then removed.
  EditProgress progress(document_.context().host, 1);
  progress.reach(0, [] { return "正在处理"_gbk; });
  groups_->set_checked(node, checked);
  tell_checked();
  show_tree_selection(document_, checked_records());
}

std::optional<RowFilter> DocumentTree::selection() const {
  // With a clear root nothing is checked, and a filter made from that would hide every record;
  // nothing is returned instead.
  if (groups_->check(GroupTree::kRoot) == NodeCheck::Clear) return std::nullopt;
  return checked_records();
}

// Changes the checks and tells of it but, like invert_checks and unlike nodecheckevent, sets no
// filter itself.
void DocumentTree::clear_checks() {
  groups_->set_checked(GroupTree::kRoot, false);
  tell_checked();
}

void DocumentTree::invert_checks() {
  groups_->nodesothercheck();
  tell_checked();
}

void DocumentTree::rebuild() { displayeditdbftree(TreeExpression::parse(document_.accessory.treeviewexpression)); }

void DocumentTree::hide() {
  const RowFilter& filter = document_.view().filter();
  if (filter.form == FilterForm::TreeSelection || filter.form == FilterForm::TreeBase) {
    // Keeps the same records hidden under the form of an ordinary condition, so the rows on view
    // stay the same when the tree goes. Filters of other forms are left alone.
    document_.set_filter({FilterForm::Condition, filter.hidden});
  }
  replace(nullptr);
  document_.set_changed();
}

void DocumentTree::records_added(const AddedRecords& added) {
  if (groups_) groups_->treeviewaddrecords(added.first, added.count, added.neighbour);
}

// A related window shows other records whenever its master moves, and its tree groups those from then on; the checks
// of the records shown before would otherwise choose among them.
void DocumentTree::rows_changed() {
  const RowView& view = document_.view();
  if (!groups_ || view.filter().form != FilterForm::Relation) return;
  // Level values are indexed by record, so levels computed for 100 records cannot group a table
  // that now has 120 and are computed anew. All levels come from one computed table, so testing
  // the first is enough.
  if (levels_.empty() || levels_.front().values.size() < document_.table().row_count()) return rebuild();
  // The hidden records are now those of the new master row; the former base would hide the wrong
  // ones.
  base_ = {FilterForm::TreeBase, view.filter().hidden};
  replace(std::make_shared<GroupTree>(levels_, view.shown(), total_for(expression_), leftc120s(expression_.list)));
}

std::optional<TreeTotal> DocumentTree::total_for(const TreeExpression& expression) const {
  if (expression.total_field.empty()) return std::nullopt;
  const std::optional<std::size_t> column = document_.gridexistfieldnumber(expression.total_field);
  if (!column) return std::nullopt;
  const Column& values = document_.table().column(document_.column(*column).field);
  // Only numbers can be added up, so a field of another type is counted even if the expression
  // does not ask for it.
  return TreeTotal{values, expression.counts || values.field().value_type() != ValueType::Number};
}

RowFilter DocumentTree::checked_records() const {
  // Starts from the records hidden before the tree was made, so a check can never reveal one of
  // them.
  RowFilter filter{FilterForm::TreeSelection, base_.hidden};
  // From the end, so that the set grows only once.
  for (Row record = document_.table().row_count(); record-- > 0;) {
    if (!groups_->is_checked(record)) filter.hidden.set(record);
  }
  return filter;
}

void DocumentTree::replace(std::shared_ptr<GroupTree> groups) {
  // The flag and the pointer in FilterState are set from groups_ right after it, and on_replaced
  // runs last so that it finds them all in agreement.
  groups_ = std::move(groups);
  document_.accessory.tree_shown = groups_ != nullptr;
  document_.attachment<FilterState>().tree = groups_ ? this : nullptr;
  delfilterdbffindsomeone(document_);
  if (on_replaced) on_replaced();
}

void DocumentTree::tell_checked() const {
  if (on_checked) on_checked();
}

}  // namespace quarn
