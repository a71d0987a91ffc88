/*
 * Floats a list of names beside a text input and puts the clicked one in place of its selection.
 * offer() fills, places and shows the list; insert_current() or a loss of focus hides it again.
 */
#include "ui/core/sheet_list.h"

namespace quarn {
namespace {

constexpr int kWidth = 300;

// The window that holds widget, also when that floats inside the main window.
QWidget* surface_of(QWidget* widget) {
  while (!widget->isWindow() && !widget->parentWidget()->inherits("QMdiSubWindow")) widget = widget->parentWidget();
  return widget;
}

}  // namespace

SheetList::SheetList(TextInput& target, Place place, int height)
    : ListBox("excellist"), target_(target), place_(place) {
  setParent(surface_of(target.widget()));
  resize(kWidth, height);
  hide();
  on_click([this] { insert_current(); });
  on_enter([this] { insert_current(); });
  on_event(this, QEvent::FocusOut, [this] { hide(); });
}

void SheetList::offer(std::vector<std::string> items) {
  set_items(std::move(items));
  const QWidget* box = target_.widget();
  const QRect beside(box->mapTo(parentWidget(), QPoint()), box->size());
  const int top = place_ == Place::Below ? beside.bottom() + 1 : beside.top() - height();
  // Right edges are aligned, then kept inside the parent: a box ending at pixel 349 puts the list
  // at 50, one ending at 199 at 0 instead of -100.
  move(std::max(0, beside.right() + 1 - width()), std::max(0, std::min(top, parentWidget()->height() - height())));
  raise();
  show();
}

void SheetList::insert_current() {
  const std::string name = current_item();
  if (current() < 1 || name.ends_with(':')) return;
  target_.replace_selection(name);
  target_.widget()->setFocus();
  hide();
}

}  // namespace quarn
