#include "ui/widgets/menus.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

// Carries out the action of the bar that was chosen.
using Runner = std::function<void(const Action&)>;

void add_entries(QMenu* menu, const MenuEntries& entries, const MenuRule& allowed, const Runner& run);
QAction* add_bar(QMenu* menu, const MenuEntry& entry, const MenuRule& allowed, const Runner& run);

QString bar_text(const MenuEntry& entry) {
  QString text = entry.literal ? to_qt(entry.caption).replace("&", "&&") : to_qt_caption(entry.caption);
  return text.replace(u'\t', u' ').replace(u'\n', u' ');
}

void remove_bars_from(QMenu* menu, qsizetype first) {
  for (QAction* bar : menu->actions().mid(first)) {
    menu->removeAction(bar);
    // The bar's action may be what is running.
    (bar->menu() ? static_cast<QObject*>(bar->menu()) : bar)->deleteLater();
  }
}

void show_state(QAction* bar, const MenuEntry& entry, const MenuRule& allowed) {
  const bool marked = entry.marked();
  bar->setVisible(entry.shown());
  bar->setEnabled(allowed() && entry.enabled());
  bar->setCheckable(marked);
  bar->setChecked(marked);
}

// Opens the menus above it too.
void open_menu(QMenu* menu) {
  if (auto* above = qobject_cast<QMenu*>(menu->parentWidget())) {
    if (!above->isVisible()) open_menu(above);
    above->setActiveAction(menu->menuAction());
  } else if (auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget())) {
    bar->setActiveAction(menu->menuAction());
  }
}

QMenu* make_sub_menu(QWidget* parent, const MenuEntry& entry, const MenuRule& enabled, const Runner& run) {
  auto* menu = new QMenu(bar_text(entry), parent);
  add_entries(menu, entry.entries, enabled, run);
  menu->menuAction()->setShortcut(QKeySequence(QString::fromStdString(entry.key)));
  on_signal(menu->menuAction(), &QAction::triggered, [menu, enabled] {
    if (enabled()) open_menu(menu);
  });
  if (entry.build) {
    on_signal(menu, &QMenu::aboutToShow, [menu, fixed = menu->actions().size(), build = entry.build, enabled, run] {
      remove_bars_from(menu, fixed);
      for (const MenuEntry& built : build()) show_state(add_bar(menu, built, enabled, run), built, enabled);
    });
  }
  return menu;
}

// allowed is the rule of the menus above.
QAction* add_bar(QMenu* menu, const MenuEntry& entry, const MenuRule& allowed, const Runner& run) {
  const MenuRule enabled = [allowed, shown = entry.shown, own = entry.enabled] {
    return allowed() && shown() && own();
  };
  if (entry.build || !entry.entries.empty()) return menu->addMenu(make_sub_menu(menu, entry, enabled, run));
  // A separator shows its text beside the line, and one that stands for an entry of the user's, such as a favourite,
  // has the entry's text.
  QAction* bar = menu->addAction(entry.separator ? QString() : bar_text(entry));
  bar->setSeparator(entry.separator);
  bar->setStatusTip(to_qt(entry.hint));
  bar->setShortcut(QKeySequence(QString::fromStdString(entry.key)));
  bar->setShortcutVisibleInContextMenu(true);
  on_signal(bar, &QAction::triggered, [action = entry.action, enabled, run] {
    if (enabled()) run(action);
  });
  return bar;
}

// Qt ignores the key of a disabled bar, so a bar is disabled only while its menu is open; a key asks the rule itself.
void add_entries(QMenu* menu, const MenuEntries& entries, const MenuRule& allowed, const Runner& run) {
  for (const MenuEntry& entry : entries) {
    QAction* bar = add_bar(menu, entry, allowed, run);
    on_signal(menu, &QMenu::aboutToShow, bar, [bar, entry, allowed] { show_state(bar, entry, allowed); });
    on_signal(menu, &QMenu::aboutToHide, bar, [bar] {
      bar->setVisible(true);
      bar->setEnabled(true);
    });
  }
}

}  // namespace

void fill_menu_bar(QMenuBar* bar, const MenuEntries& menus) {
  for (const MenuEntry& entry : menus) bar->addMenu(make_sub_menu(bar, entry, entry.enabled, guarded));
}

void show_popup(QWidget* owner, const MenuEntries& entries, std::optional<QPoint> position, const char* name) {
  if (entries.empty()) return;
  // The action runs after the menu has gone, so that it may close the owner.
  Action chosen;
  const QPointer<QMenu> menu = new QMenu(owner);
  menu->setObjectName(name);
  add_entries(menu, entries, true, [&chosen](const Action& action) { chosen = action; });
  menu->exec(position.value_or(QCursor::pos()));
  delete menu;
  guarded(chosen);
}

void set_popup(QWidget* widget, MenuBuilder build, const char* name) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  widget->disconnect(SIGNAL(customContextMenuRequested(QPoint)));
  const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  const QWidget* surface = area ? area->viewport() : widget;
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [=](QPoint point) {
    guarded([&] { show_popup(widget, build(), surface->mapToGlobal(point), name); });
  });
}

}  // namespace quarn
