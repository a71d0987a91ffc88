// The one place where GBK bytes become Qt's text and back. A byte that is no valid GBK travels as a private-use
// character, so that it comes back unchanged.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/path.h"

namespace quarn {

// How line ends are spelled in Qt's text.
enum class LineEnds {
  Plain,     // for showing: CR LF, CR and LF all become "\n", which comes back as CR LF
  Verbatim,  // for one-line editing: CR and LF are characters like any other
  Exact,  // for multi-line editing: CR LF, a lone CR and a lone LF each break the line and each come back as they were
};

QString to_qt(std::string_view gbk, LineEnds line_ends = LineEnds::Plain);
// Nothing when text holds a character that GBK lacks.
std::optional<std::string> try_from_qt(QStringView text, LineEnds line_ends = LineEnds::Plain);
// Throws Error where try_from_qt gives nothing.
std::string from_qt(QStringView text, LineEnds line_ends = LineEnds::Plain);
// The message that refuses the first character of text that GBK lacks; nothing when all of them can be stored.
std::optional<QString> gbk_refusal(QStringView text);

// Between a byte position in gbk and the position in to_qt(gbk). One inside a character or a CR LF moves to its start,
// and one beyond the end to the end.
int qt_position(std::string_view gbk, std::size_t byte_position, LineEnds line_ends);
std::size_t byte_position(std::string_view gbk, int qt_position, LineEnds line_ends);

// A caption for a button, label or menu: "\<" marks the access letter, and "&" is an ordinary character.
QString to_qt_caption(std::string_view gbk);

QString path_to_qt(const Path& path);
Path path_from_qt(const QString& path);

}  // namespace quarn
