// How the definition of a custom-expression field is shown.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// stored is the returned field expression, chr(2), and the related field expression.
std::string valfzbzchr18zdz(std::string_view stored);
// The same from its two parts.
std::string custom_field_description(const std::string& expression, const std::string& key_pair);

}  // namespace quarn
