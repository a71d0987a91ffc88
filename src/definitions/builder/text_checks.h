// What the expression builder does to its text, and finds wrong with it, before evaluating it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "definitions/builder/request.h"

namespace quarn {

class Host;

// Whether text is values to be made a table of, rather than an expression.
bool is_data_list(BuilderMode mode, std::string_view text);

// The box's text in the form in which it is returned. Unequal brackets are only warned of; nothing, after a message,
// when the user has to mend the text first.
std::optional<std::string> checked_text(Host& host, const BuilderRequest& request, std::string_view box_text);

}  // namespace quarn
