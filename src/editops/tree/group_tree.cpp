#include "editops/tree/group_tree.h"

#include <algorithm>
#include <numeric>

#include "core/text/display_text.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct Leaves {
  Groups groups;
  // For each leaf, the depth from which its path differs from that of the leaf before it; 0 for the first.
  std::vector<std::uint32_t> opens_at;
};

// Positions among the grouped records, in the order of their groups; within a group they keep their order.
Rows ordered_by_group(const Rows& positions, const Groups& groups) {
  std::vector<Row> next = groups.sizes();
  std::exclusive_scan(next.begin(), next.end(), next.begin(), Row{0});
  Rows ordered(positions.size());
  for (const Row position : positions) ordered[next[groups.group_of[position]]++] = position;
  return ordered;
}

// Each level is ranked by itself, since it has far fewer values than the levels have combinations.
Leaves group_into_leaves(const std::vector<TreeLevel>& levels, Rows records) {
  std::vector<Groups> ranks;
  for (const TreeLevel& level : levels) {
    ranks.push_back(group_rows_sorted({&level.values, 1}, records, Collation::Pinyin));
  }
  Rows order = rows_up_to(records.size());
  for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) order = ordered_by_group(order, *rank);

  Leaves leaves{.groups = {.rows = std::move(records), .group_of = std::vector<std::uint32_t>(order.size())}};
  Groups& groups = leaves.groups;
  for (std::size_t at = 0; at < order.size(); ++at) {
    const auto differs = [&](const Groups& rank) { return rank.group_of[order[at]] != rank.group_of[order[at - 1]]; };
    const std::size_t depth = at == 0 ? 0 : std::ranges::find_if(ranks, differs) - ranks.begin() + 1;
    if (depth <= ranks.size()) {
      groups.first_rows.push_back(groups.rows[order[at]]);
      leaves.opens_at.push_back(static_cast<std::uint32_t>(depth));
    }
    groups.group_of[order[at]] = static_cast<std::uint32_t>(groups.count() - 1);
  }
  return leaves;
}

// What one record adds to the total.
Decimal share_of(const TreeTotal& total, Row record) {
  if (!total.counts) return total.values.number(record);
  return is_blank(total.values.value(record).display_text()) ? 0 : 1;
}

}  // namespace

GroupTree::GroupTree(std::vector<TreeLevel> levels, Rows records, const std::optional<TreeTotal>& total,
                     std::string title)
    : treeviewstr_(std::move(levels)), title_(std::move(title)) {
  const auto [leaves, opens_at] = group_into_leaves(treeviewstr_, std::move(records));
  add_nodes(leaves.first_rows, opens_at);
  checks_.resize(nodes_.size(), NodeCheck::Clear);
  count_records(leaves);
  if (total) add_totals(*total, leaves.rows);
}

std::string GroupTree::text(Node node) const {
  const std::string size = " (" + std::to_string(nodes_[node].size) + ")";
  const std::string total = totals_.empty() ? "" : e_s(totals_[node]);
  if (node == kRoot) return "全部记录"_gbk + size + total_label_ + total + ":" + title_;
  return std::string(trim_right(value(node).display_text())) + size + total;
}

void GroupTree::treeviewaddrecords(Row first, Row count, Row neighbour) {
  const Node leaf = leaf_of(neighbour);
  treeviewdbf_.resize(first, kNoNode);
  treeviewdbf_.insert(treeviewdbf_.end(), count, leaf);
}

void GroupTree::set_checked(Node node, bool checked) {
  nodechildrencheck(node, checked ? NodeCheck::Checked : NodeCheck::Clear);
  nodeparentcheck(node);
}

void GroupTree::nodesothercheck() {
  for (NodeCheck& check : checks_) {
    if (check != NodeCheck::Partly) check = check == NodeCheck::Clear ? NodeCheck::Checked : NodeCheck::Clear;
  }
}

void GroupTree::add_nodes(const Rows& first_records, const std::vector<std::uint32_t>& opens_at) {
  std::size_t node_count = 1;
  for (const std::uint32_t depth : opens_at) node_count += treeviewstr_.size() + 1 - std::max(depth, 1u);
  nodes_.reserve(node_count);
  nodes_.emplace_back();
  Node next_parent = kRoot;
  for (std::uint32_t depth = 1; depth <= treeviewstr_.size(); ++depth) {
    Node parent = kNoNode;
    for (std::size_t leaf = 0; leaf < first_records.size(); ++leaf) {
      if (opens_at[leaf] > depth) continue;
      const auto node = static_cast<Node>(nodes_.size());
      if (opens_at[leaf] < depth) {
        parent = next_parent++;
        nodes_[parent].first_child = node;
      }
      nodes_[parent].children_end = node + 1;
      nodes_.push_back({.parent = parent, .record = first_records[leaf], .depth = depth});
    }
  }
}

void GroupTree::count_records(const Groups& leaves) {
  const auto first_leaf = static_cast<Node>(nodes_.size() - leaves.count());
  treeviewdbf_.assign(treeviewstr_.front().values.size(), kNoNode);
  for (std::size_t at = 0; at < leaves.rows.size(); ++at) {
    const Node leaf = first_leaf + leaves.group_of[at];
    treeviewdbf_[leaves.rows[at]] = leaf;
    ++nodes_[leaf].size;
  }
  for (auto node = static_cast<Node>(nodes_.size()); --node > kRoot;) nodes_[parent(node)].size += nodes_[node].size;
}

void GroupTree::add_totals(const TreeTotal& total, const Rows& records) {
  total_label_ = total.values.field().name + (total.counts ? "的非空值汇总个数："_gbk : "数值汇总值："_gbk);
  totals_.resize(nodes_.size());
  for (const Row record : records) totals_[leaf_of(record)] += share_of(total, record);
  for (auto node = static_cast<Node>(nodes_.size()); --node > kRoot;) totals_[parent(node)] += totals_[node];
}

void GroupTree::nodechildrencheck(Node node, NodeCheck state) {
  checks_[node] = state;
  for (const Node child : children(node)) nodechildrencheck(child, state);
}

void GroupTree::nodeparentcheck(Node node) {
  for (; node != kRoot; node = parent(node)) {
    const auto agrees = [&](Node sibling) { return checks_[sibling] == checks_[node]; };
    checks_[parent(node)] = std::ranges::all_of(children(parent(node)), agrees) ? checks_[node] : NodeCheck::Partly;
  }
}

}  // namespace quarn
