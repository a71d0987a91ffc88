// The user's text templates, in which a placeholder stands for the selected text.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

inline constexpr std::string_view kTemplatePlaceholder = "{}";

// A selection of several lines gives one filled template, ended by CR LF, for each line that is not empty.
std::string fill_text_template(std::string_view text_template, std::string_view placeholder,
                               std::string_view selection);

}  // namespace quarn
