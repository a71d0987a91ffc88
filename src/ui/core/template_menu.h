// The user's text templates, offered in the pop-up menus of text boxes.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "ui/widgets/text_input.h"

namespace quarn {

// The sub-menu of jbxx_keyinputmacro's templates for box; not shown when there are none. after runs once a template
// has been applied.
MenuEntry popupbarjbxxkeymacro(const Context& context, TextInput& box, Action after = {});

// Replaces box's selection by the template filled with it, and returns what was put in.
std::string myabcstrtran(std::string_view text_template, std::string_view placeholder, TextInput& box);

}  // namespace quarn
