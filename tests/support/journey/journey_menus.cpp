// The main menu and pop-up menus.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "platform/text/chars.h"
#include "support/journey/journey_state.h"

namespace quarn {
namespace {

QMenu& open_menu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) throw ImpossibleGesture("no menu is open");
  return *menu;
}

// Blanks that set one bar apart from another of the same words count; otherwise they need not be given.
QAction& bar_called(const QWidget& menu, const std::string& caption) {
  // An exact match wins at once, then the first bar that is equal without the blanks around it,
  // then the first that begins with the caption. Among "Save as" and "Save", the caption "Save"
  // finds the second.
  QAction* whole = nullptr;
  QAction* beginning = nullptr;
  std::string offered;
  for (QAction* bar : menu.actions()) {
    if (!bar->isVisible() || bar->isSeparator()) continue;
    const std::string untrimmed = shown_caption(bar->text());
    if (untrimmed == caption) return *bar;
    const std::string shown(trim(untrimmed));
    if (!whole && shown == trim(caption)) whole = bar;
    if (!beginning && shown.starts_with(caption)) beginning = bar;
    offered += " | " + shown;
  }
  if (whole) return *whole;
  if (!beginning) throw ImpossibleGesture("no bar " + caption + " among" + offered);
  return *beginning;
}

QAction& enabled_bar_called(const QWidget& menu, const std::string& caption) {
  QAction& bar = bar_called(menu, caption);
  if (!bar.isEnabled()) throw ImpossibleGesture("the bar " + caption + " is disabled");
  return bar;
}

std::vector<std::string> bars_of(const QMenu& menu) {
  std::vector<std::string> bars;
  for (const QAction* bar : menu.actions()) {
    if (!bar->isVisible()) continue;
    // A bar that is both marked and disabled shows as "✓~" and its caption.
    const std::string marks = std::string(bar->isChecked() ? "✓" : "") + (bar->isEnabled() ? "" : "~");
    // Any text beside a separator line is shown too.
    bars.push_back(bar->isSeparator() ? "-" + shown_caption(bar->text()) : marks + shown_caption(bar->text()));
  }
  return bars;
}

}  // namespace

void Journey::open_pad(const std::string& caption) {
  QMenuBar& bar = *static_cast<QMainWindow&>(shell().main_window).menuBar();
  check_reachable(bar);
  // The pad is looked up while the action is being made, so a missing or disabled one throws
  // before anything opens.
  act([&bar, pad = &enabled_bar_called(bar, caption)] { bar.setActiveAction(pad); });
}

QMenu& Journey::open_sub_menus(std::span<const std::string> path) {
  QMenu* menu = &open_menu();
  // An empty path gives the open menu itself. A disabled bar on the way throws, as its sub-menu
  // could not be opened.
  for (const std::string& caption : path) {
    QAction& bar = enabled_bar_called(*menu, caption);
    if (!bar.menu()) throw ImpossibleGesture("the bar " + caption + " has no sub-menu");
    // Each sub-menu is opened before the next caption is looked up in it, so bars that are added
    // on opening are found.
    act([menu, &bar] { menu->setActiveAction(&bar); });
    menu = bar.menu();
  }
  return *menu;
}

void Journey::close_menus() {
  act([] {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
}

void Journey::menu(const MenuPath& path) {
  open_pad(path.front());
  // The path needs two captions at least, as choose() must be left with one: {"File", "Exit"}
  // opens File and chooses Exit.
  choose({path.begin() + 1, path.end()});
}

bool Journey::menu_enabled(const MenuPath& path) {
  open_pad(path.front());
  // Opens all but the last caption: of {"A", "B", "C"}, A is the pad, B is opened, and C is only
  // looked at. Here too the path needs two captions.
  const QMenu& menu = open_sub_menus(std::span(path).subspan(1, path.size() - 2));
  // Uses bar_called(), since a disabled bar is an answer here and not a failure.
  const bool enabled = bar_called(menu, path.back()).isEnabled();
  close_menus();
  return enabled;
}

std::vector<std::string> Journey::menu_bars(const MenuPath& path) {
  open_pad(path.front());
  std::vector<std::string> bars = bars_of(open_sub_menus(std::span(path).subspan(1)));
  close_menus();
  return bars;
}

void Journey::choose(const MenuPath& path) {
  QMenu& menu = open_sub_menus(std::span(path).first(path.size() - 1));
  act([&menu, bar = &enabled_bar_called(menu, path.back())] {
    menu.setActiveAction(bar);
    // Return goes to the menu itself, which then closes and triggers its active bar as it does for
    // a user.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&menu, &enter);
  });
}

std::vector<std::string> Journey::popup_bars(const MenuPath& path) {
  QMenu& popup = open_menu();
  std::vector<std::string> bars = bars_of(open_sub_menus(path));
  // Closes only the sub-menus opened here, innermost first, so the pop-up stays open for a
  // following choose().
  act([&popup] {
    while (QApplication::activePopupWidget() != &popup) QApplication::activePopupWidget()->close();
  });
  return bars;
}

}  // namespace quarn
