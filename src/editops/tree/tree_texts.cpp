#include "editops/tree/tree_texts.h"

#include "core/text/identifiers.h"
#include "core/text/scanning.h"
#include "platform/language/expression.h"

namespace quarn {
namespace {

using Node = GroupTree::Node;

// The expression, in parentheses unless it is a name, a call or a group already.
std::string as_operand(const std::string& expression) {
  const std::size_t open = find_any(expression, "(");
  const std::string_view name = std::string_view(expression).substr(0, open);
  const bool ends_with_group =
      open == kNotFound || SpanScanner(expression).bracket_end(open, "(", ")") == expression.size();
  return ends_with_group && (name.empty() || isvariable(name)) ? expression : "(" + expression + ")";
}

// The condition that the expression has that value.
std::string nodecheckcondi(const std::string& expression, const Value& value) {
  if (value.is_text()) {
    if (value.empty()) return "empty(" + expression + ")";
    return "alltrim(" + expression + ")==" + to_literal(trim(value.text()));
  }
  if (value.is_logical()) return (value.logical() ? "" : "!") + as_operand(expression);
  return as_operand(expression) + "==" + to_literal(value);
}

// The condition for what is checked below a node.
std::string nodecheckstocondi(const GroupTree& tree, Node parent) {
  std::vector<std::string> alternatives;
  for (const Node node : tree.children(parent)) {
    if (tree.check(node) == NodeCheck::Clear) continue;
    std::string& condition = alternatives.emplace_back(nodecheckcondi(tree.level(node).expression, tree.value(node)));
    if (tree.check(node) == NodeCheck::Partly) condition += " and (" + nodecheckstocondi(tree, node) + ")";
  }
  return join(alternatives, " or ");
}

// Adds the lines of a node and of all below it.
void nodestoprint(const GroupTree& tree, Node node, const std::string& indent, const std::string& number,
                  std::string& outline) {
  outline += kCrLf + indent + number + " " + tree.text(node);
  const std::string prefix = number.empty() ? "" : number + ".";
  int position = 0;
  for (const Node child : tree.children(node)) {
    nodestoprint(tree, child, indent + "  ", prefix + std::to_string(++position), outline);
  }
}

}  // namespace

std::string tree_selection_condition(const GroupTree& tree) {
  const NodeCheck all = tree.check(GroupTree::kRoot);
  if (all == NodeCheck::Partly) return nodecheckstocondi(tree, GroupTree::kRoot);
  return all == NodeCheck::Checked ? ".t." : ".f.";
}

std::string tree_outline(const GroupTree& tree) {
  std::string outline;
  nodestoprint(tree, GroupTree::kRoot, "", "", outline);
  return outline;
}

}  // namespace quarn
