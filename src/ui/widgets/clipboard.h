// The desktop's text clipboard, in GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QString;

namespace quarn {

void set_clipboard_text(std::string_view text);
bool clipboard_has_text();
// Nothing, after a message, when the text holds a character that GBK lacks.
std::optional<std::string> clipboard_text();
// The bytes of pasted or dropped text, refused like clipboard_text. In a text without CR, each LF counts as CR LF.
std::optional<std::string> pasted_text(const QString& text);

}  // namespace quarn
