// The expression builder's OK: trying the text out, and making the result of it.
#pragma once

#include <optional>
#include <string_view>

#include "definitions/builder/session.h"

namespace quarn {

// Nothing when the builder is to stay open: the text was refused, or it failed and the user does not insist on it.
std::optional<BuilderResult> confirm_expression(const BuilderSession& session, std::string_view box_text);

}  // namespace quarn
