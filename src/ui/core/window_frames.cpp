/*
 * Wraps windows in frames that never close by themselves. A close request is refused by the frame
 * and sent to the window inside, which may decline; if it agrees, WindowList::forget() hides the
 * floating frame or ends the modal one.
 */
#include "ui/core/window_frames.h"

#include <QAction>
#include <QCloseEvent>

#include "ui/widgets/widgets.h"

namespace quarn {

namespace {

constexpr Qt::WindowFlags kAllButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

FloatingFrame::FloatingFrame(QWidget* window) {
  // The window's own flags are gone once it is inside.
  set_title_buttons(*this, title_buttons(*window, kAllButtons));
  setWidget(window);
  // The frame's own Ctrl+W would be in the way of the main menu's.
  for (QAction* action : actions()) action->setShortcuts(QList<QKeySequence>());
}

void FloatingFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  widget()->close();
}

ModalFrame::ModalFrame(DocumentWindow* document) : Dialog("modal_frame", {}), document_(document) {
  setLayout(vbox({document}));
  layout()->setContentsMargins({});
  set_title_buttons(*this, title_buttons(*document, Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
  set_initial_size(document->sizeHint().width(), document->sizeHint().height());
  setWindowTitle(document->windowTitle());
  // Keeps the title in step when the document renames itself while the frame is open.
  connect(document, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  add_hot_key(
      this, "Ctrl+S", [document] { document->savefile(); },
      [document] {
        // Ctrl+S needs all three: no definitions document, not read-only, and something that can
        // be saved.
        return document->kind() != DocumentKind::Definitions && !document->fileisreadonly() &&
               document->dbfcanbesaved();
      });
}

void ModalFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  document_->close();
}

void ModalFrame::keyPressEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace quarn
