// The base of every dialog and tool window, and where such windows belong.
#pragma once

#include <QDialog>
#include <string_view>

namespace quarn {

// The application's main window; null while there is none.
QWidget* application_window();
// The window over which a modal box should open: the modal or active one, else the main window.
QWidget* front_window();

// Gives window a title bar with exactly these of the minimise, maximise and close buttons, whether it stands alone
// or inside a frame of the main window; without the close button its title bar has no close box.
void set_title_buttons(QWidget& window, Qt::WindowFlags buttons);
// The buttons that set_title_buttons() gave window, else usual.
Qt::WindowFlags title_buttons(const QWidget& window, Qt::WindowFlags usual);

class Dialog : public QDialog {
 public:
  Dialog(const char* name, std::string_view caption);

  // Shows the dialog modally, which also keeps the main window's keys and close box from acting. True when accepted.
  bool run();
  // Shows a dialog that was made with new beside the other windows, above the main one. It is deleted when it closes.
  void show_modeless();

  // Moves the dialog where it leaves area (on the screen) in sight: below it, beside it or else above it, wherever the
  // most of the dialog fits, made smaller down to its least size where need be. Stays put when there is no such room.
  void keep_clear_of(const QRect& area);

  void add_maximize_button();
  // The size at opening, as far as the screen allows.
  void set_initial_size(int width, int height);
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;

 private:
  QSize initial_size_;
};

}  // namespace quarn
