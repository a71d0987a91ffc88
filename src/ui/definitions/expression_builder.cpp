/*
 * Opens the builder window either modally, returning its result, or modeless and tied to a text
 * box in another window. The linked form disables or hides that window while it is open, and its
 * done() restores the window before writing an accepted text into the box. If the linked window is
 * destroyed first, the builder rejects itself and touches neither window nor box.
 */
#include "ui/definitions/expression_builder.h"

#include "platform/text/chars.h"
#include "ui/core/shell.h"
#include "ui/definitions/builder/builder_window.h"
#include "ui/definitions/builder/expression_box.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class LinkedBuilderWindow : public BuilderWindow, public LinkedBuilder {
 public:
  LinkedBuilderWindow(Shell& shell, BuilderRequest request, TextInput& target, QWidget& window)
      : BuilderWindow(shell, std::move(request)), target_(target), window_(&window) {
    on_signal(&window, &QObject::destroyed, this, [this] {
      window_ = nullptr;  // Qt clears the pointer only later, and what is half destroyed must not be shown again
      reject();
    });
  }

  // Runs once the builder is shown. The frame around the window is hidden if it has one, and
  // hidden_ remembers which widget to show again.
  void take_over(LinkedWindow meanwhile) {
    // Hiding a modal window would end it.
    if (meanwhile == LinkedWindow::Hidden && !window_->isModal()) {
      QWidget* frame = WindowList::frame_of(*window_);
      hidden_ = frame ? frame : window_.data();
      hidden_->hide();
    }
    window_->setEnabled(false);
    setEnabled(true);  // it may be a child of that window
  }

  QWidget* linked_window() const override { return window_; }
  void type_text(std::string_view text) override {
    box().remove_highlight();
    box().insertedit1value(text, AfterInsertion::Rest);
  }
  void cancel() override { reject(); }

  void done(int code) override {
    BuilderWindow::done(code);
    // The target box belongs to that window, so without the window it must not be used either.
    if (!window_) return;
    window_->setEnabled(true);
    if (hidden_) hidden_->show();
    window_->activateWindow();
    // The window is enabled and visible again by now, so the edit reaches a box in normal state;
    // any other code leaves its text untouched.
    if (code == Accepted) target_.edit_value(returnedvalue().text);
  }

 private:
  TextInput& target_;
  QPointer<QWidget> window_;
  QPointer<QWidget> hidden_;
};

}  // namespace

BuilderResult jljtj(Shell& shell, BuilderRequest request) {
  BuilderWindow window(shell, std::move(request));
  window.run();
  // Returned however the window ended, so callers must test closed() before using the text.
  return window.returnedvalue();
}

void open_linked_builder(Shell& shell, BuilderRequest request, TextInput& box, QWidget& window, LinkedWindow meanwhile,
                         const QRect& in_sight) {
  // The box's own text replaces whatever the caller put in the request, without trailing blanks.
  request.text = trim_right(box.value());
  auto* builder = new LinkedBuilderWindow(shell, std::move(request), box, window);
  // Above a modal window the table editors are out of reach anyway.
  builder->setModal(QApplication::activeModalWidget() != nullptr);
  if (!in_sight.isEmpty()) builder->keep_clear_of(in_sight);
  builder->show_modeless();
  builder->take_over(meanwhile);
}

LinkedBuilder* formulavar() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* builder = dynamic_cast<LinkedBuilder*>(window);
    // The cast picks out linked builders among all top-level windows, and the visibility test
    // passes over one that has closed but still exists.
    if (builder && window->isVisible()) return builder;
  }
  return nullptr;
}

}  // namespace quarn
