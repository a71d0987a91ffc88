/*
 * Prints a GBK text on a printer the user picks: print_text runs the dialog, and print_on lays the
 * text out as a QTextDocument and returns false for a printer that is invalid or ends in error.
 */
#include "ui/widgets/printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/text/gbk.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/messages.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {

namespace {

bool print_on(QPrinter& printer, std::string_view text, const QFont& font) {
  if (!printer.isValid()) return false;
  QTextDocument document(to_qt(text));
  document.setDefaultFont(font);
  document.print(&printer);
  return printer.printerState() != QPrinter::Error;
}

}  // namespace

void print_text(std::string_view text, const QFont& font) {
  QPrinter printer;
  QPrintDialog dialog(&printer, front_window());
  // Cancelling the dialog neither prints nor shows a message.
  if (dialog.exec() == QDialog::Accepted && !print_on(printer, text, font)) show_message("打印机未准备好"_gbk);
}

}  // namespace quarn
