#include "ui/core/document_window.h"

#include <QCloseEvent>

#include "core/settings/history.h"
#include "ui/widgets/guard.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {

std::string DocumentWindow::list_prompt() const { return leftc120s(from_qt(windowTitle())); }

void DocumentWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  guarded([&] { event->setAccepted(confirm_close()); });
}

}  // namespace quarn
