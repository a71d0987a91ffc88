// Where a field is mentioned, so that the user can be warned before changing it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/accessory/accessory.h"
#include "engine/library/definitions_library.h"

namespace quarn {

// The names of the kinds of setting and definition that mention the field as a whole word.
std::vector<std::string> places_using_field(const Accessory& accessory, const DefinitionsLibrary& library,
                                            std::string_view field);

}  // namespace quarn
