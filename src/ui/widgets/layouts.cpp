/*
 * Turns nested lists of items into Qt layouts and splitters. Each function makes its result with
 * new and leaves it without a parent, so the caller must put it into a widget or another layout.
 * Which pointer of an item is set decides how it is added.
 */
#include "ui/widgets/layouts.h"

#include "ui/widgets/controls.h"

namespace quarn {
namespace {

QBoxLayout* filled(QBoxLayout* box, const LayoutItems& items) {
  for (const LayoutItem& item : items) {
    if (item.widget) {
      box->addWidget(item.widget, item.stretch);
    } else if (item.layout) {
      box->addLayout(item.layout, item.stretch);
    } else {
      // kStretch itself has stretch 0, which is raised to 1 here; grow(kStretch, 3) keeps its 3.
      box->addStretch(std::max(item.stretch, 1));
    }
  }
  return box;
}

}  // namespace

LayoutItem::LayoutItem(const std::string& label) : widget(make_label(label)) {}

LayoutItem grow(LayoutItem item, int share) {
  item.stretch = share;
  return item;
}

QBoxLayout* hbox(const LayoutItems& items) { return filled(new QHBoxLayout, items); }

QBoxLayout* vbox(const LayoutItems& items) { return filled(new QVBoxLayout, items); }

QFormLayout* form(const std::vector<std::pair<std::string, LayoutItem>>& rows) {
  auto* layout = new QFormLayout;
  for (const auto& [label, item] : rows) {
    if (item.layout) {
      layout->addRow(make_label(label), item.layout);
    } else {
      layout->addRow(make_label(label), item.widget);
    }
  }
  return layout;
}

QGridLayout* grid(const std::vector<LayoutItems>& rows) {
  auto* layout = new QGridLayout;
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      const LayoutItem& item = rows[row][column];
      if (item.widget) layout->addWidget(item.widget, row, column);
      if (item.layout) layout->addLayout(item.layout, row, column);
      // Zero is skipped so that it cannot undo the stretch from a row above. Where several rows
      // set one, the lowest wins: 1 in row 0 and 2 in row 1 leave the column at 2.
      if (item.stretch > 0) layout->setColumnStretch(column, item.stretch);
    }
  }
  return layout;
}

QSplitter* splitter(Qt::Orientation orientation, const LayoutItems& items) {
  auto* panes = new QSplitter(orientation);
  panes->setChildrenCollapsible(false);
  for (const LayoutItem& item : items) {
    // A splitter holds only widgets, so a layout is wrapped in a panel first.
    panes->addWidget(item.layout ? make_panel("", item.layout) : item.widget);
    panes->setStretchFactor(panes->count() - 1, item.stretch);
  }
  return panes;
}

}  // namespace quarn
