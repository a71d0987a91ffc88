// The frames around documents and tools. Their close boxes only pass the request on to the window inside.
#pragma once

#include <QMdiSubWindow>

#include "ui/core/document_window.h"
#include "ui/widgets/dialog.h"

namespace quarn {

// Floats inside the main window, and owns window.
class FloatingFrame final : public QMdiSubWindow {
 public:
  explicit FloatingFrame(QWidget* window);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Stands above all other windows, and owns document.
class ModalFrame final : public Dialog {
 public:
  explicit ModalFrame(DocumentWindow* document);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter and Escape belong to the document; they do not end it as they would a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  DocumentWindow* document_;
};

}  // namespace quarn
