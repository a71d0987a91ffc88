// Drives the whole application, offscreen and on fresh folders, as a user would. All texts are UTF-8.
//
//   menu({"设置定义", "系统设置"});
//   answer("是否在元素数据所在目录中例举", Answer::No);
//   fill("Text7", "职工");
//   click("确认退出");
//   expect_message("请退出程序重新进入");
//
// Each gesture returns once the application waits for the user again, also when that is inside a modal dialog, a
// message box or a pop-up menu. A gesture that a user could not make (no such control, a disabled one, a box in the
// way) throws, which fails the test. Call whatever may open such a window through act().
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "core/settings/settings.h"
#include "ui/core/shell.h"

class QMenu;

namespace quarn {

// The captions on the way to a bar. Each is the whole caption without "\<", or else the beginning of one.
using MenuPath = std::vector<std::string>;

// Makes the QApplication of a test or benchmark program. It must outlive every Journey.
std::unique_ptr<QObject> make_offscreen_application(int& argc, char** argv);

class Journey {
  struct State;
  std::unique_ptr<State> state_;

 public:
  Journey();
  ~Journey();

  // The first start finds initial_settings in the settings files, unless its jbxx_dir has been emptied.
  void start(const Path& file = {});
  // Exits by the main window's close box, and starts again.
  void restart();
  bool running() const;
  Shell& shell();
  Context& context() { return shell().context; }
  // As a second start does.
  void hand_over(const Path& file);

  // Runs action inside the application's event loop.
  void act(const std::function<void()>& action);

  // The main menu.
  void menu(const MenuPath& path);
  bool menu_enabled(const MenuPath& path);
  // The captions of a menu's bars: "-" for a separator, "✓" before a marked bar, "~" before a disabled one.
  std::vector<std::string> menu_bars(const MenuPath& path);
  // The same for the open pop-up menu. press("Esc") closes it.
  void choose(const MenuPath& path);
  std::vector<std::string> popup_bars(const MenuPath& path = {});

  // The modal window, else the active dialog, document or tool, else the main window.
  QWidget& front();
  // Whether a widget with this object name is visible.
  bool is_open(std::string_view name);
  // The visible widget with this object name, or the button with this caption; first in front(), then anywhere.
  template <typename Widget = QWidget>
  Widget& find(std::string_view name) {
    return dynamic_cast<Widget&>(find_widget(name));
  }
  // What a box, label, button or drop-down list shows; of a window, its caption.
  std::string text_in(std::string_view name);

  void click(std::string_view name);
  // position is in the widget or, when that scrolls, in its viewport; the middle by default.
  void click(QWidget& widget, QPoint position = {}, Qt::KeyboardModifiers modifiers = {});
  void double_click(QWidget& widget, QPoint position = {});
  void right_click(QWidget& widget, QPoint position = {});
  void drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
  // Into the focused widget: ASCII key by key ("\n" is Enter, "\t" Tab), the rest through the input method.
  void type(std::string_view text);
  // A key such as "Ctrl+S", "Down" or "F12".
  void press(std::string_view key);
  // Focuses a box and types over its text.
  void fill(std::string_view name, std::string_view text);

  // The text of the open message box; empty when there is none.
  std::string box_text();
  // The open message box must hold the text, and is closed.
  void expect_message(std::string_view part) { answer(part, Answer::Ok); }
  void answer(std::string_view part, Answer answer);
  // Completes the open file or folder dialog; press("Esc") cancels it.
  void choose_file(const Path& path) { choose_files({path}); }
  void choose_files(const std::vector<Path>& paths);

  // Saves the main window, with the dialogs and menus over it, as a PNG file.
  void screenshot(const std::string& file);

  // All that was written to the screen log, over all starts.
  const std::string& log() const;
  const std::vector<Path>& opened_with_desktop() const;
  // Stops the clock at that time.
  void set_clock(DateTime time);
  // name is GBK; missing folders are made.
  Path write_data_file(std::string_view name, std::string_view bytes);

  // Cancels every open dialog, and ends the application without asking or saving.
  void abandon();

  const Path program_folder;
  const Path data_folder;
  Settings initial_settings;  // with data_folder as jbxx_dir

 private:
  QWidget& find_widget(std::string_view name);
  void check_reachable(const QWidget& widget);
  void press_key(QKeyCombination key, const QString& text);
  // Opens the sub-menus on the path from the open menu, and gives the last.
  QMenu& open_sub_menus(std::span<const std::string> path);
  void open_pad(const std::string& caption);
  void close_menus();
};

}  // namespace quarn
