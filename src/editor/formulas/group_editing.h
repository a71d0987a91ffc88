// The rules of the formula window. It edits a table's formula groups in place, each change marking the table changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"

namespace quarn {

class FormulaGroupEditing {
 public:
  // Ends the groups with a blank one, for a new list, and shows the first.
  explicit FormulaGroupEditing(Document& document);
  // The same again, after the groups have been changed by someone else.
  void start_over();

  std::string caption() const;
  // The beginning of each group's formula list.
  std::vector<std::string> listvalue() const;
  // The names of the table's fields, in the order of their columns.
  std::vector<std::string> zds() const;

  // The group that is shown, and its index.
  const FormulaGroup& shown() const { return groups_[prei_]; }
  std::size_t prei() const { return prei_; }
  void show(std::size_t index) { prei_ = index; }

  // Makes entered the shown group. While its list holds no formula, only its run period and remark are taken.
  void store(FormulaGroup entered);
  // Warns of each target in items that is no field. If there is one, the group must be stored as a manual one.
  bool check_targets(std::string_view items) const;

  // These show the group that they add or move, or that takes the place of the one removed.
  void insert_blank();
  void insert_copy();
  void remove();
  void move_to(std::size_t index);

  // Runs the shown group over all rows and notes the time. False, after a message, when items is no formula list.
  bool run(std::string_view items);
  void set_option(EditOption option, bool on);
  // Puts the groups into effect.
  void finish();

 private:
  void insert(FormulaGroup group);
  void groups_renumbered();
  void run_manual_group();
  void run_automatic_group();

  Document& document_;
  std::vector<FormulaGroup>& groups_;
  std::size_t prei_ = 0;
};

}  // namespace quarn
