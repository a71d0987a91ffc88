#include "editops/tree/tree_settings.h"

#include <algorithm>

#include "core/host.h"
#include "core/text/scanning.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string kBeforeTotal = "\x03";
const std::string kCountMark = "\x01";
// Among the other lists, an empty one keeps the place of the current list.
const std::string kAfterList = "\x02";

bool is_item_of(std::string_view list, std::string_view field) {
  return std::ranges::any_of(split_top_level(list),
                             [&](std::string_view item) { return equal_ignoring_case(trim(item), field); });
}

}  // namespace

TreeExpression TreeExpression::parse(std::string_view stored) {
  const std::size_t mark = stored.find(kBeforeTotal);
  if (mark == kNotFound) return {.list = std::string(stored)};
  const std::string_view total = stored.substr(mark + kBeforeTotal.size());
  const bool counts = total.starts_with(kCountMark);
  return {std::string(stored.substr(0, mark)), std::string(total.substr(counts ? kCountMark.size() : 0)), counts};
}

std::string TreeExpression::stored() const {
  return total_field.empty() ? list : list + kBeforeTotal + (counts ? kCountMark : "") + total_field;
}

std::optional<TreeExpression> ask_for_tree_total(const Document& document, std::string_view list,
                                                 std::optional<std::size_t> column) {
  const TreeExpression plain{.list = std::string(trim(list))};
  if (!column || !document.column(*column).bound()) return plain;
  const Field& field = document.table().field(document.column(*column).field);
  if (field.type == FieldType::Text && is_item_of(list, field.name)) return plain;

  const bool counts = field.value_type() != ValueType::Number;
  const Answer answer = document.context().host.ask(
      {.text = "是否同时汇总当前表中光标位置所在列："_gbk + field.name + (counts ? "的非空值个数?"_gbk : "的值？"_gbk),
       .buttons = Buttons::YesNoCancel,
       .default_answer = Answer::No});
  if (answer == Answer::Cancel) return std::nullopt;
  return answer == Answer::Yes ? TreeExpression{plain.list, field.name, counts} : plain;
}

TreeLists stored_tree_lists(const Accessory& accessory) {
  const std::string current = TreeExpression::parse(accessory.treeviewexpression).list;
  std::vector<std::string_view> entries = split(accessory.treeviewexpothers, kAfterList);
  entries.pop_back();
  if (std::ranges::count(entries, "") == 0) entries.insert(entries.begin(), "");

  TreeLists stored;
  for (const std::string_view entry : entries) {
    if (!entry.empty()) {
      stored.lists.emplace_back(entry);
    } else if (!current.empty() && !stored.current) {
      stored.current = stored.lists.size();
      stored.lists.push_back(current);
    }
  }
  return stored;
}

std::string store_tree_lists(Document& document, const TreeLists& lists) {
  const std::string current = lists.current ? lists.lists[*lists.current] : "";
  std::string others;
  for (std::size_t index = 0; index < lists.lists.size(); ++index) {
    others += (index == lists.current ? "" : lists.lists[index]) + kAfterList;
  }

  Accessory& accessory = document.accessory;
  const TreeLists before = stored_tree_lists(accessory);
  if (before.lists == lists.lists && before.current == lists.current) return current;
  accessory.treeviewexpression = current;
  accessory.treeviewexpothers = others;
  document.set_changed();
  return current;
}

}  // namespace quarn
