#include "core/picking.h"

#include <algorithm>
#include <set>

#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestListItem = 100;

std::vector<std::string> list_items(std::string_view list) {
  std::vector<std::string> items;
  if (list.empty()) return items;
  for (const std::string_view item : split(list, ",")) items.emplace_back(cut(item, kLongestListItem));
  return items;
}

}  // namespace

Picking::Picking(const std::vector<std::string>& source, std::string_view chosen, std::size_t maximum)
    : maximum_(maximum) {
  int number = 0;
  for (const std::string& text : source) source_.push_back({text, ++number});
  for (const std::string& text : list_items(chosen)) {
    if (!is_blank(text)) chosen_.push_back({text, ++number});
  }
}

void Picking::movelist(PickSide from, const std::vector<int>& rows, std::optional<int> target) {
  const bool choosing = from == PickSide::Source;
  std::vector<PickItem>& origin = choosing ? source_ : chosen_;
  std::vector<PickItem>& destination = choosing ? chosen_ : source_;

  std::vector<int> moved;
  for (const int row : rows) {
    if (choosing && maximum_ > 0 && chosen_.size() >= maximum_) break;
    if (is_blank(origin.at(row).text)) continue;
    destination.insert(target ? destination.begin() + *target : destination.end(), origin[row]);
    moved.push_back(row);
  }
  for (auto row = moved.rbegin(); row != moved.rend(); ++row) origin.erase(origin.begin() + *row);
}

void Picking::reorder(int row, int dropped_on) {
  const PickItem item = chosen_.at(row);
  chosen_.erase(chosen_.begin() + row);
  chosen_.insert(chosen_.begin() + (dropped_on > row + 1 ? dropped_on - 1 : dropped_on), item);
}

std::vector<std::string> Picking::chosen_texts() const {
  std::vector<std::string> texts;
  std::set<std::string_view> taken;
  for (const PickItem& item : chosen_) {
    if (taken.insert(trim_right(item.text)).second) texts.emplace_back(trim_right(item.text));
  }
  return texts;
}

std::string Picking::chosen_list() const { return join(chosen_texts(), ","); }

std::vector<int> Picking::chosen_numbers() const {
  std::vector<int> numbers;
  for (const PickItem& item : chosen_) numbers.push_back(item.number);
  return numbers;
}

}  // namespace quarn
