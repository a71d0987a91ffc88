// The rules for the names of new, copied and renamed definitions. A name that is refused gives nothing, after a
// message; so does, silently, an answer that means "never mind".
#pragma once

#include <optional>
#include <string_view>

#include "definitions/library/definition_name.h"

namespace quarn {

class Host;

// The upper-case name for a new definition of unnamed's kind and field.
std::optional<DefinitionName> name_for_new(const DefinitionsLibrary& library, Host& host, const DefinitionName& unnamed,
                                           std::string_view typed);
// The name that is to replace old. It keeps its case.
std::optional<DefinitionName> name_for_renamed(const DefinitionsLibrary& library, Host& host, const DefinitionName& old,
                                               std::string_view typed);
// The name of a copy: K(a) gives K之复制(a).
std::optional<DefinitionName> sdcopyname(const DefinitionsLibrary& library, Host& host, const DefinitionName& source);

}  // namespace quarn
