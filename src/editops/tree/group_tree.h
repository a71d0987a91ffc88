// Records grouped level by level into a tree whose nodes can be checked. It keeps the values that it was built from,
// and divides a group only when its children are first asked for: most of a large tree is never looked at.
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
  // The children of a node have consecutive numbers.
  using Node = std::uint32_t;
  using Nodes = std::ranges::iota_view<Node, Node>;
  static constexpr Node kRoot = 0;
  static constexpr Node kNoNode = std::numeric_limits<Node>::max();

  // Groups the given records, in pinyin order, by at least one level. The root's text ends in title.
  GroupTree(std::vector<TreeLevel> levels, Rows records, std::optional<TreeTotal> total, std::string title);

  Node parent(Node node) const { return nodes_[node].parent; }
  // Costs nothing, whereas children() may have to divide the group.
  bool has_children(Node node) const { return nodes_[node].depth < treeviewstr_.size() && nodes_[node].size > 0; }
  Nodes children(Node node) const;
  // These two are for any node but the root.
  const TreeLevel& level(Node node) const { return treeviewstr_[nodes_[node].depth - 1]; }
  Value value(Node node) const { return level(node).values.value(nodes_[node].example); }
  // The value, the number of records and the total.
  std::string text(Node node) const;

  // kNoNode for a record that was not grouped.
  Node leaf_of(Row record) const;
  // Puts new records into the group of their neighbour. The counts and totals stay as they were built.
  void treeviewaddrecords(Row first, Row count, Row neighbour);

  NodeCheck check(Node node) const { return nodes_[node].check; }
  // Whether the record's group is checked. One that was not grouped goes by the root.
  bool is_checked(Row record) const { return check(known_node_of(record)) == NodeCheck::Checked; }
  // Checks or clears the node with all below it, and brings its ancestors in line.
  void set_checked(Node node, bool checked);
  // Checks what is clear, and clears what is checked.
  void nodesothercheck();

 private:
  struct Group {
    Node parent = kNoNode;
    Node first_child = 0;  // both 0 until it is divided
    Node children_end = 0;
    Row start = 0;  // of its records, in records_
    Row size = 0;
    Row example = kNoRow;  // one of those records
    std::uint16_t depth = 0;
    NodeCheck check = NodeCheck::Clear;
  };

  Node known_node_of(Row record) const { return record < treeviewdbf_.size() ? treeviewdbf_[record] : kRoot; }
  Nodes known_children(Node node) const { return {nodes_[node].first_child, nodes_[node].children_end}; }
  void divide(Node node) const;
  void add_children(Node node, const Groups& groups) const;
  void add_totals(Node first_child, const Groups& groups) const;
  std::string total_label() const;
  void nodechildrencheck(Node node, NodeCheck state);
  void nodeparentcheck(Node node);

  std::vector<TreeLevel> treeviewstr_;
  std::optional<TreeTotal> total_;
  std::string title_;
  // These change as groups are divided, which no caller can tell.
  mutable std::vector<Group> nodes_;
  mutable std::vector<Decimal> totals_;    // of each node; empty without a total
  mutable Rows records_;                   // those of each node lie together
  mutable std::vector<Node> treeviewdbf_;  // the deepest node so far of each record
};

}  // namespace quarn
