// The desktop's text clipboard, in GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QString;

namespace quarn {

// In a text without CR, whether each LF counts as CR LF.
enum class PastedLineEnds { CrLf, AsTheyAre };

void set_clipboard_text(std::string_view text);
bool clipboard_has_text();
// Nothing, after a message, when the text holds a character that GBK lacks.
std::optional<std::string> clipboard_text(PastedLineEnds line_ends = PastedLineEnds::CrLf);
// The bytes of pasted or dropped text, refused like clipboard_text.
std::optional<std::string> pasted_text(const QString& text, PastedLineEnds line_ends = PastedLineEnds::CrLf);

}  // namespace quarn
