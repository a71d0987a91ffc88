// An editor's selection, or else its view, as text for the printer, a file or the screen log.
#pragma once

#include <functional>
#include <string_view>

#include "editor/files/saving.h"

namespace quarn {

enum class ListingStyle {
  List,          // a line for each record
  RecordSheets,  // a line for each field
};

using PrintText = std::function<void(std::string_view text)>;

// Asks where the listing is to go, and sends it there. Throws the Error of a failed write, which leaves an existing
// file as it was.
void selectprint(const Document& document, ListingStyle style, const AskFileName& ask_name, const PrintText& print);

}  // namespace quarn
