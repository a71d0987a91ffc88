/*
 * Converts between the desktop clipboard's text and GBK bytes; pasted_text holds the check and the
 * choice of line ends for pasted and dropped text alike.
 */
#include "ui/widgets/clipboard.h"

#include <QApplication>
#include <QClipboard>

#include "ui/widgets/messages.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {

void set_clipboard_text(std::string_view text) { QApplication::clipboard()->setText(to_qt(text, LineEnds::Verbatim)); }

bool clipboard_has_text() { return !QApplication::clipboard()->text().isEmpty(); }

std::optional<std::string> clipboard_text(PastedLineEnds line_ends) {
  return pasted_text(QApplication::clipboard()->text(), line_ends);
}

std::optional<std::string> pasted_text(const QString& text, PastedLineEnds line_ends) {
  if (const auto refusal = gbk_refusal(text)) {
    show_refusal(*refusal);
    return std::nullopt;
  }
  // One CR anywhere keeps the whole text as it is, so an existing CR LF does not gain a second CR.
  const bool verbatim = line_ends == PastedLineEnds::AsTheyAre || text.contains(u'\r');
  return from_qt(text, verbatim ? LineEnds::Verbatim : LineEnds::Plain);
}

}  // namespace quarn
