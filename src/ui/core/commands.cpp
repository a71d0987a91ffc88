#include "ui/core/commands.h"

namespace quarn {

std::vector<Command> Commands::unbound() const {
  std::vector<Command> missing;
  for (int value = 0; value <= static_cast<int>(Command::EditFavourites); ++value) {
    if (!actions_.contains(static_cast<Command>(value))) missing.push_back(static_cast<Command>(value));
  }
  return missing;
}

std::vector<std::string_view> Services::unset() const {
  const std::pair<bool, std::string_view> services[] = {
      {open_table != nullptr, "open_table"},
      {open_record_set != nullptr, "open_record_set"},
      {openinquire != nullptr, "openinquire"},
      {openprogram != nullptr, "openprogram"},
      {edit_table_modally != nullptr, "edit_table_modally"},
      {docomputenumber != nullptr, "docomputenumber"},
      {checkjbxx_keymaxvalue != nullptr, "checkjbxx_keymaxvalue"},
  };
  // A service added to the structure must be added to the list above.
  static_assert(sizeof(Services) == std::size(services) * sizeof(std::function<void()>));
  std::vector<std::string_view> missing;
  for (const auto& [set, name] : services) {
    if (!set) missing.push_back(name);
  }
  return missing;
}

}  // namespace quarn
