// Completing a field list with the fields that identify an element.
#pragma once

#include <string>
#include <string_view>

#include "core/settings/settings.h"
#include "platform/table/table.h"

namespace quarn {

enum class ElementFields { NameFirstKeyLast, BothLast };

// list with the element name and key fields that it lacks; unchanged unless table has both.
std::string addxmjqdjh(const Settings& settings, const Table& table, std::string_view list,
                       ElementFields placement = ElementFields::NameFirstKeyLast);

}  // namespace quarn
