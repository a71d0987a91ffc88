// A catalog of archives as a tree of folders and files, in which the user ticks what is to be restored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/distinct_keys.h"
#include "toolbox/backup/archive_catalog.h"

namespace quarn {

struct RestoreTreeFilter {
  bool without_outdated = true;
  bool without_empty_folders = false;
};

class RestoreTree {
 public:
  using NodeId = std::size_t;
  static constexpr NodeId kRoot = 0;

  struct Node {
    std::string text;
    std::size_t path_size = 0;
    NodeId parent = kRoot;
    std::size_t place = 0;                  // among its parent's children
    const CatalogEntry* creator = nullptr;  // the first entry that needed it; null for the root
    bool ticked = false;
    std::vector<NodeId> children;
  };

  // The catalog must outlive the tree.
  RestoreTree(const ArchiveCatalog& catalog, RestoreTreeFilter filter);

  const ArchiveCatalog& catalog() const { return *catalog_; }
  const Node& node(NodeId id) const { return nodes_[id]; }
  // Which archive it comes from, and how many children it has; empty for the root.
  std::string description(NodeId id) const;
  // The next node after start, in the order of the tree, whose text holds text in any case.
  std::optional<NodeId> find_after(NodeId start, std::string_view text) const;

  // The node and everything below it.
  void tick(NodeId id, bool ticked);
  // Places in the catalog's entries, ascending.
  std::vector<std::size_t> ticked_entries() const;
  // Whether the entry at this place in the catalog has a node.
  bool shows(std::size_t entry) const { return node_of_entry_[entry] != kRoot; }
  // The length of the path of the deepest folder that holds all that is ticked, the ticked folders included.
  std::size_t common_parent_size() const;

 private:
  // Returns the entry's own node.
  NodeId add_nodes(const CatalogEntry& entry);
  NodeId add_node(NodeId parent, std::string_view path, const CatalogEntry& creator);
  std::optional<NodeId> node_at(std::string_view path) const;
  std::optional<NodeId> successor(NodeId id) const;

  const ArchiveCatalog* catalog_;
  std::vector<Node> nodes_;
  DistinctKeys node_paths_;            // numbered as the nodes below the root
  std::vector<NodeId> node_of_entry_;  // the root for an entry without node
};

}  // namespace quarn
