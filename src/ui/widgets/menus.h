// Menus, pop-up menus and hot keys, built from tables of entries:
//
//   show_popup(box, {{"复制(\\<C)"_gbk, copy, box->has_selection()},
//                    menu_separator(),
//                    {.caption = "保存"_gbk, .action = save, .enabled = [this] { return changed(); }, .key =
//                    "Ctrl+S"}});
#pragma once

#include <QPoint>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/guard.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace quarn {

// A yes or no that is either fixed, or asked anew each time it matters.
class MenuRule {
 public:
  template <std::same_as<bool> Bool>
  MenuRule(Bool fixed) : test_([fixed] { return fixed; }) {}
  template <std::predicate Test>
  MenuRule(Test test) : test_(std::move(test)) {}

  bool operator()() const { return test_(); }

 private:
  std::function<bool()> test_;
};

struct MenuEntry;
using MenuEntries = std::vector<MenuEntry>;
using MenuBuilder = std::function<MenuEntries()>;

struct MenuEntry {
  std::string caption;  // GBK; "\<" marks the access letter
  Action action;        // none for a hint
  // Asked when the menu opens and when the key is pressed. It also governs everything in a sub-menu.
  MenuRule enabled = true;
  std::string key;  // such as "Ctrl+S" or "F12"; that of a sub-menu opens it
  MenuRule marked = false;
  MenuRule shown = true;
  // A sub-menu: fixed entries, followed by those that are built each time it opens (whose keys do not work).
  MenuEntries entries;
  MenuBuilder build;
  bool literal = false;  // the caption is the user's own text, in which "\<" means nothing
  bool separator = false;
  std::string hint;  // GBK; shown in the main window's status bar
};

inline MenuEntry menu_separator() { return {.separator = true}; }
inline MenuEntry sub_menu(std::string caption, MenuEntries entries, MenuRule enabled = true) {
  return {.caption = std::move(caption), .enabled = std::move(enabled), .entries = std::move(entries)};
}
inline MenuEntry built_menu(std::string caption, MenuBuilder build, MenuRule enabled = true) {
  return {.caption = std::move(caption), .enabled = std::move(enabled), .build = std::move(build)};
}

// Each entry is a sub-menu.
void fill_menu_bar(QMenuBar* bar, const MenuEntries& menus);

// Opens a pop-up menu at a global position (the mouse's by default), and returns after the chosen action has run.
void show_popup(QWidget* owner, const MenuEntries& entries, std::optional<QPoint> position = {}, const char* name = "");
// Makes build's entries the widget's right-click menu. No entries, no menu.
void set_popup(QWidget* widget, MenuBuilder build, const char* name = "");

// A key, such as "Ctrl+F", that works while the focus is in owner or its children, and there beats the main menu's.
void add_hot_key(QWidget* owner, const char* key, Action action, MenuRule enabled = true);

}  // namespace quarn
