// Plain printed listings.
#pragma once

#include <QFont>
#include <string_view>

namespace quarn {

// Lets the user choose a printer, and prints text (GBK) on it. False when none was chosen or it is not ready.
bool print_text(std::string_view text, const QFont& font);

}  // namespace quarn
