// One run of a document's formula plan: the order in which its items are computed.
#pragma once

#include <functional>
#include <vector>

#include "editor/document.h"

namespace quarn {

class PlanRun {
 public:
  // compute_item is given the index of an item in the plan.
  PlanRun(const Document& document, std::function<void(std::size_t)> compute_item);

  // Keeps the items for which barred holds out of this run, also as dependencies of others.
  void bar(const std::function<bool(const PlanItem&)>& barred);
  // Computes the item unless it has been, after the automatic items whose fields it reads and before those that read
  // its own. With the option against recursion, it computes that item alone.
  void run(std::size_t item);
  void run_all();

 private:
  void run_automatic_items(const std::function<bool(const PlanItem&)>& wanted);

  const FormulaPlan& plan_;
  bool recursive_;
  std::function<void(std::size_t)> compute_item_;
  std::vector<bool> done_;
};

}  // namespace quarn
