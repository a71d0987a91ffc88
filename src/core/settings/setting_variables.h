// The settings by name.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"
#include "platform/language/surroundings.h"

namespace quarn {

// One member of the settings, which must outlive it.
struct NamedSetting {
  std::string_view name;
  std::function<Variable()> get;
  // Throws the type mismatch Error.
  std::function<void(const Variable&)> set;
};

std::vector<NamedSetting> installation_settings_by_name(InstallationSettings& settings);
std::vector<NamedSetting> data_folder_settings_by_name(DataFolderSettings& settings);

// Shows the language the settings, and the run's state in the Context, as public variables.
class SettingVariables final : public OutsideVariables {
 public:
  explicit SettingVariables(Context& context);

  std::optional<Variable> get(std::string_view name) const override;
  void set(std::string_view name, const Variable& content) override;

 private:
  std::map<std::string_view, NamedSetting> variables_;
};

}  // namespace quarn
