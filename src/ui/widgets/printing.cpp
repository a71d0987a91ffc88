#include "ui/widgets/printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "ui/widgets/dialog.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {

bool print_text(std::string_view text, const QFont& font) {
  QPrinter printer;
  QPrintDialog dialog(&printer, front_window());
  if (dialog.exec() != QDialog::Accepted || !printer.isValid()) return false;
  QTextDocument document(to_qt(text));
  document.setDefaultFont(font);
  document.print(&printer);
  return printer.printerState() != QPrinter::Error;
}

}  // namespace quarn
