// Plain printed listings.
#pragma once

#include <QFont>
#include <string_view>

namespace quarn {

// Lets the user choose a printer, and prints text (GBK) on it. One that is not ready is reported.
void print_text(std::string_view text, const QFont& font);

}  // namespace quarn
