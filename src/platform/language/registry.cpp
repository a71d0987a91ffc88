#include "platform/language/registry.h"

#include "platform/text/chars.h"

namespace quarn {

Function& Function::with_side_effects() {
  side_effects = true;
  return *this;
}

Function& Function::reading_other_rows() {
  other_rows = true;
  return *this;
}

Function& Function::varying() {
  varies = true;
  return *this;
}

Function& Function::evaluating_texts() {
  evaluates_texts = true;
  return *this;
}

Function& Function::with_unevaluated(std::vector<std::size_t> indexes) {
  unevaluated = std::move(indexes);
  return *this;
}

Function& Function::with_unevaluated_list() {
  unevaluated_list = true;
  return *this;
}

Function& Registry::add(Function function) {
  Function& entry = functions_[lower(function.name)];
  entry = std::move(function);
  return entry;
}

const Function* Registry::find(std::string_view name) const {
  const auto found = functions_.find(lower(name));
  return found == functions_.end() ? nullptr : &found->second;
}

}  // namespace quarn
