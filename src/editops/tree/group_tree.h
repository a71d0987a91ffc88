// Records grouped level by level into a tree whose nodes can be checked. It keeps the values that it was built from.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "platform/table/groups.h"

namespace quarn {

struct TreeLevel {
  std::string expression;
  Column values;  // for each record
};

// The column whose sum, or whose number of values that are not empty, each node shows.
struct TreeTotal {
  Column values;
  bool counts = false;
};

enum class NodeCheck : std::uint8_t { Clear, Partly, Checked };

class GroupTree {
 public:
  // Nodes are numbered level after level, so the children of a node are a range.
  using Node = std::uint32_t;
  using Nodes = std::ranges::iota_view<Node, Node>;
  static constexpr Node kRoot = 0;
  static constexpr Node kNoNode = std::numeric_limits<Node>::max();

  // Groups the given records, in pinyin order, by at least one level. The root's text ends in title.
  GroupTree(std::vector<TreeLevel> levels, Rows records, const std::optional<TreeTotal>& total, std::string title);

  Node parent(Node node) const { return nodes_[node].parent; }
  Nodes children(Node node) const { return {nodes_[node].first_child, nodes_[node].children_end}; }
  // These two are for any node but the root.
  const TreeLevel& level(Node node) const { return treeviewstr_[nodes_[node].depth - 1]; }
  Value value(Node node) const { return level(node).values.value(nodes_[node].record); }
  // The value, the number of records and the total.
  std::string text(Node node) const;

  // kNoNode for a record that was not grouped.
  Node leaf_of(Row record) const { return record < treeviewdbf_.size() ? treeviewdbf_[record] : kNoNode; }
  // Puts new records into the group of their neighbour. The counts and totals stay as they were built.
  void treeviewaddrecords(Row first, Row count, Row neighbour);

  NodeCheck check(Node node) const { return checks_[node]; }
  // Checks or clears the node with all below it, and brings its ancestors in line.
  void set_checked(Node node, bool checked);
  // Checks what is clear, and clears what is checked.
  void nodesothercheck();

 private:
  struct Group {
    Node parent = kNoNode;
    Node first_child = 0;
    Node children_end = 0;
    Row record = kNoRow;  // the first of the group
    Row size = 0;
    std::uint32_t depth = 0;
  };

  void add_nodes(const Rows& first_records, const std::vector<std::uint32_t>& opens_at);
  void count_records(const Groups& leaves);
  void add_totals(const TreeTotal& total, const Rows& records);
  void nodechildrencheck(Node node, NodeCheck state);
  void nodeparentcheck(Node node);

  std::vector<TreeLevel> treeviewstr_;
  std::vector<Group> nodes_;
  std::vector<Decimal> totals_;  // of each node; empty without a total
  std::vector<NodeCheck> checks_;
  std::vector<Node> treeviewdbf_;  // the leaf of each record
  std::string total_label_;
  std::string title_;
};

}  // namespace quarn
