#include "editops/tree/group_tree.h"

#include <algorithm>

#include "core/text/display_text.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// What one record adds to the total.
Decimal share_of(const TreeTotal& total, Row record) {
  if (!total.counts) return total.values.number(record);
  return is_blank(total.values.value(record).display_text()) ? 0 : 1;
}

}  // namespace

GroupTree::GroupTree(std::vector<TreeLevel> levels, Rows records, std::optional<TreeTotal> total, std::string title)
    : treeviewstr_(std::move(levels)),
      total_(std::move(total)),
      title_(std::move(title)),
      nodes_{Group{.size = static_cast<Row>(records.size())}},
      totals_(total_ ? 1 : 0),
      records_(std::move(records)),
      treeviewdbf_(treeviewstr_.front().values.size(), kRoot) {
  for (const Node child : children(kRoot)) {
    if (total_) totals_[kRoot] += totals_[child];
  }
}

GroupTree::Nodes GroupTree::children(Node node) const {
  if (has_children(node) && known_children(node).empty()) divide(node);
  return known_children(node);
}

std::string GroupTree::text(Node node) const {
  const std::string size = " (" + std::to_string(nodes_[node].size) + ")";
  const std::string total = total_ ? e_s(totals_[node]) : "";
  if (node == kRoot) return "全部记录"_gbk + size + total_label() + total + ":" + title_;
  return std::string(trim_right(value(node).display_text())) + size + total;
}

GroupTree::Node GroupTree::leaf_of(Row record) const {
  if (known_node_of(record) == kRoot) return kNoNode;
  while (has_children(treeviewdbf_[record])) divide(treeviewdbf_[record]);
  return treeviewdbf_[record];
}

// They join a leaf, which is never divided, and so need no place in records_.
void GroupTree::treeviewaddrecords(Row first, Row count, Row neighbour) {
  const Node leaf = leaf_of(neighbour);
  treeviewdbf_.resize(first, kRoot);
  treeviewdbf_.insert(treeviewdbf_.end(), count, leaf == kNoNode ? kRoot : leaf);
}

void GroupTree::set_checked(Node node, bool checked) {
  nodechildrencheck(node, checked ? NodeCheck::Checked : NodeCheck::Clear);
  nodeparentcheck(node);
}

void GroupTree::nodesothercheck() {
  for (Group& group : nodes_) {
    if (group.check == NodeCheck::Partly) continue;
    group.check = group.check == NodeCheck::Clear ? NodeCheck::Checked : NodeCheck::Clear;
  }
}

void GroupTree::divide(Node node) const {
  const Group whole = nodes_[node];
  const auto records = std::span(records_).subspan(whole.start, whole.size);
  const Groups groups =
      group_rows_sorted({&treeviewstr_[whole.depth].values, 1}, {records.begin(), records.end()}, Collation::Pinyin);
  add_children(node, groups);

  const Node first_child = nodes_[node].first_child;
  Rows next_place;
  for (const Node child : known_children(node)) next_place.push_back(nodes_[child].start);
  for (std::size_t at = 0; at < groups.rows.size(); ++at) {
    records_[next_place[groups.group_of[at]]++] = groups.rows[at];
    treeviewdbf_[groups.rows[at]] = first_child + groups.group_of[at];
  }
  if (total_) add_totals(first_child, groups);
}

// A group that has not been divided is checked or clear as a whole, so its children take its check.
void GroupTree::add_children(Node node, const Groups& groups) const {
  Group child{.parent = node, .start = nodes_[node].start, .depth = nodes_[node].depth, .check = check(node)};
  ++child.depth;
  const std::vector<Row> sizes = groups.sizes();
  const auto first_child = static_cast<Node>(nodes_.size());
  nodes_.resize(first_child + groups.count());
  for (std::size_t group = 0; group < groups.count(); ++group) {
    child.size = sizes[group];
    child.example = groups.first_rows[group];
    nodes_[first_child + group] = child;
    child.start += child.size;
  }
  nodes_[node].first_child = first_child;
  nodes_[node].children_end = static_cast<Node>(nodes_.size());
}

void GroupTree::add_totals(Node first_child, const Groups& groups) const {
  totals_.resize(nodes_.size());
  for (std::size_t at = 0; at < groups.rows.size(); ++at) {
    totals_[first_child + groups.group_of[at]] += share_of(*total_, groups.rows[at]);
  }
}

std::string GroupTree::total_label() const {
  if (!total_) return {};
  return total_->values.field().name + (total_->counts ? "的非空值汇总个数："_gbk : "数值汇总值："_gbk);
}

void GroupTree::nodechildrencheck(Node node, NodeCheck state) {
  nodes_[node].check = state;
  for (const Node child : known_children(node)) nodechildrencheck(child, state);
}

void GroupTree::nodeparentcheck(Node node) {
  for (; node != kRoot; node = parent(node)) {
    const auto agrees = [&](Node sibling) { return check(sibling) == check(node); };
    const bool all_agree = std::ranges::all_of(known_children(parent(node)), agrees);
    nodes_[parent(node)].check = all_agree ? check(node) : NodeCheck::Partly;
  }
}

}  // namespace quarn
