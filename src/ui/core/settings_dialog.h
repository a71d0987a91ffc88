// The system settings dialog (jbxxconfig): the data folder and its element settings.
#pragma once

#include "core/settings/element_settings.h"
#include "ui/core/shell.h"

namespace quarn {

// Cancel counts as Refused.
SettingsOutcome run_settings_dialog(Shell& shell);

}  // namespace quarn
