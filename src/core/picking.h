// The state of the two-list picker: the items on offer, and those chosen from them in the user's order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct PickItem {
  std::string text;
  int number = 0;  // from 1 through the source, then on through the items chosen at first
};

enum class PickSide { Source, Chosen };

class Picking {
 public:
  // chosen is a comma list, whose empty items are skipped. A maximum of 0 is no limit.
  Picking(const std::vector<std::string>& source, std::string_view chosen, std::size_t maximum = 0);

  const std::vector<PickItem>& items(PickSide side) const { return side == PickSide::Source ? source_ : chosen_; }

  // Moves the rows (ascending) to the other side, as far as the maximum allows: each to the end, or in at target.
  void movelist(PickSide from, const std::vector<int>& rows, std::optional<int> target = {});
  // Puts a chosen item before the one it was dropped on; one dropped on its successor changes places with it.
  void reorder(int row, int dropped_on);

  // Without trailing blanks and without repetitions.
  std::vector<std::string> chosen_texts() const;
  std::string chosen_list() const;  // joined by commas
  std::vector<int> chosen_numbers() const;

 private:
  std::vector<PickItem> source_;
  std::vector<PickItem> chosen_;
  std::size_t maximum_;
};

}  // namespace quarn
