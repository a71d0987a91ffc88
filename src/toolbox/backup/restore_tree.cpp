/*
 * Turns the sorted paths of a catalog into a tree and translates ticks on its nodes back into
 * catalog entries. Nodes refer to each other by index in nodes_, and node_paths_ finds a node by
 * its full path. node_of_entry_ links the two sides; the root there means that the entry is not
 * shown. Ticks are kept in the nodes, so entries that share a path share a tick.
 */
#include "toolbox/backup/restore_tree.h"

#include <algorithm>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Both are empty or end in "/".
std::string_view common_folder(std::string_view a, std::string_view b) {
  const std::string_view shared(a.begin(), std::ranges::mismatch(a, b).in1);
  // Cuts back to a whole folder name: "a/bc/" and "a/bd/" share "a/b", which gives "a/". With no
  // "/" in common the result is empty.
  return shared.substr(0, shared.rfind('/') + 1);
}

}  // namespace

RestoreTree::RestoreTree(const ArchiveCatalog& catalog, RestoreTreeFilter filter)
    : catalog_(&catalog), nodes_{Node{.text = "所有文件"_gbk}}, node_of_entry_(catalog.entries.size(), kRoot) {
  // An estimate, as folders that no entry names get nodes too.
  nodes_.reserve(catalog.entries.size() + 1);
  std::vector<std::size_t> left_out;
  for (std::size_t place = 0; place < catalog.entries.size(); ++place) {
    const CatalogEntry& entry = catalog.entries[place];
    if ((filter.without_outdated && entry.outdated) || (filter.without_empty_folders && entry.is_folder())) {
      // Settled after the loop, since a later entry may still create this folder's node.
      left_out.push_back(place);
    } else {
      node_of_entry_[place] = add_nodes(entry);
    }
  }
  // A folder left out may still have its node, made for what lies below it; it is then restored with its time.
  for (const std::size_t place : left_out) {
    const CatalogEntry& entry = catalog.entries[place];
    if (entry.is_folder()) node_of_entry_[place] = node_at(entry.path).value_or(kRoot);
  }
}

RestoreTree::NodeId RestoreTree::add_nodes(const CatalogEntry& entry) {
  const std::string_view path = entry.path;
  NodeId id = kRoot;
  // The entries come sorted, so the parent is mostly there already.
  if (const std::size_t parent = path.substr(0, path.size() - 1).rfind('/'); parent != std::string_view::npos) {
    // The search for the parent skipped the last character, so that a folder's own "/" is not
    // found: "a/b/" has the parent "a/".
    id = node_at(path.substr(0, parent + 1)).value_or(kRoot);
  }
  // Goes down one level per turn, creating what is missing. For "a/b/c.txt" below a known "a/",
  // the first turn adds "a/b/" and the second, finding no further "/", takes the whole path.
  while (nodes_[id].path_size < path.size()) {
    const std::size_t last = std::min(path.find('/', nodes_[id].path_size), path.size() - 1);
    const std::string_view prefix = path.substr(0, last + 1);
    const std::optional<NodeId> known = node_at(prefix);
    id = known ? *known : add_node(id, prefix, entry);
  }
  return id;
}

RestoreTree::NodeId RestoreTree::add_node(NodeId parent, std::string_view path, const CatalogEntry& creator) {
  std::string text(path.substr(nodes_[parent].path_size));
  // Below the top level the separator moves to the front, so "b/" under "a/" shows as "/b"; a
  // top-level folder keeps "a/" and a file has none.
  if (parent != kRoot && text.ends_with('/')) text = "/" + text.substr(0, text.size() - 1);
  const NodeId id = nodes_.size();
  // The place is the number of children before this one joins them, so it must be read ahead of
  // the next line.
  nodes_.push_back({std::move(text), path.size(), parent, nodes_[parent].children.size(), &creator});
  nodes_[parent].children.push_back(id);
  // Goes hand in hand with the push above: one path for each new node keeps the numbering in step
  // with the ids.
  node_paths_.add(path);
  return id;
}

std::optional<RestoreTree::NodeId> RestoreTree::node_at(std::string_view path) const {
  // The root has id 0 and no path here, so path number 0 belongs to node 1.
  const std::optional<std::uint32_t> number = node_paths_.find(path);
  return number ? std::optional<NodeId>(*number + 1) : std::nullopt;
}

std::string RestoreTree::description(NodeId id) const {
  const Node& node = nodes_[id];
  if (!node.creator) return "";
  const FileInfo& archive = catalog_->archives[node.creator->archive].file;
  const std::string source = "来源文件:"_gbk + archive.path.name() + "(备份时间"_gbk + archive.modified.text() + ")";
  if (node.children.empty()) return source;
  return source + "  本目录下子对象为"_gbk + std::to_string(node.children.size()) + "个"_gbk;
}

std::optional<RestoreTree::NodeId> RestoreTree::successor(NodeId id) const {
  if (!nodes_[id].children.empty()) return nodes_[id].children.front();
  // Climbs until a node has a next sibling. Reaching the root means that the tree is finished, and
  // a search does not start over.
  for (; id != kRoot; id = nodes_[id].parent) {
    const std::vector<NodeId>& siblings = nodes_[nodes_[id].parent].children;
    if (nodes_[id].place + 1 < siblings.size()) return siblings[nodes_[id].place + 1];
  }
  return std::nullopt;
}

std::optional<RestoreTree::NodeId> RestoreTree::find_after(NodeId start, std::string_view text) const {
  // Start itself is not tested, so searching again from a hit moves on to the next.
  std::optional<NodeId> id = successor(start);
  while (id && !contains(nodes_[*id].text, text, Case::Ignore)) id = successor(*id);
  return id;
}

void RestoreTree::tick(NodeId id, bool ticked) {
  for (std::vector<NodeId> waiting{id}; !waiting.empty();) {
    Node& node = nodes_[waiting.back()];
    waiting.pop_back();
    // Parents are left alone: a folder can stay ticked after something below it has been unticked.
    node.ticked = ticked;
    waiting.insert(waiting.end(), node.children.begin(), node.children.end());
  }
}

std::vector<std::size_t> RestoreTree::ticked_entries() const {
  std::vector<std::size_t> ticked;
  for (std::size_t entry = 0; entry < node_of_entry_.size(); ++entry) {
    if (shows(entry) && nodes_[node_of_entry_[entry]].ticked) ticked.push_back(entry);
  }
  return ticked;
}

std::size_t RestoreTree::common_parent_size() const {
  std::optional<std::string_view> common;
  for (const std::size_t entry : ticked_entries()) {
    const std::string_view path = catalog_->entries[entry].path;
    NodeId holder = node_of_entry_[entry];
    while (holder != kRoot && nodes_[holder].ticked) holder = nodes_[holder].parent;
    // The holder is the nearest folder above that is not ticked. With "a/b/" ticked it is "a/";
    // with just "a/c/y" ticked as well, that one gives "a/c/", and the common part is "a/", length
    // 2.
    const std::string_view folder = path.substr(0, nodes_[holder].path_size);
    common = common_folder(common.value_or(folder), folder);
  }
  return common ? common->size() : 0;
}

}  // namespace quarn
