// The byte string in which a table's accessory information is stored.
#pragma once

#include <string>
#include <string_view>

#include "core/accessory/accessory.h"

namespace quarn {

// Throws Error when a text is too long to be stored; only the note is cut instead.
std::string saveformula(const Accessory& accessory);

struct LoadedAccessory {
  Accessory accessory;
  // The message for the user when a list was cut short. The unread rest has then been added to the note.
  std::string problem;
};

// Accepts any bytes: settings that they do not reach keep their fresh values, and layout sizes are made usable.
// Whether the source record set applies to the table at hand is for the caller to decide.
LoadedAccessory loadformula(std::string_view bytes);

}  // namespace quarn
