// Layouts written as nested lists:
//
//   setLayout(vbox({form({{"名称"_gbk, name_}}), grow(list_), hbox({kStretch, ok, cancel})}));
#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QSplitter>
#include <string>
#include <utility>
#include <vector>

namespace quarn {

// A widget, a layout, a GBK text (which becomes a label), or empty space.
struct LayoutItem {
  constexpr LayoutItem() = default;
  LayoutItem(QWidget* content) : widget(content) {}
  LayoutItem(QLayout* content) : layout(content) {}
  LayoutItem(const std::string& label);

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  int stretch = 0;
};
using LayoutItems = std::vector<LayoutItem>;

// Empty space that takes up what room is left; in a grid, an empty cell.
inline constexpr LayoutItem kStretch;

// The item, taking this share of the room that is left.
LayoutItem grow(LayoutItem item, int share = 1);

QBoxLayout* hbox(const LayoutItems& items);
QBoxLayout* vbox(const LayoutItems& items);
// Rows of a GBK label and its control.
QFormLayout* form(const std::vector<std::pair<std::string, LayoutItem>>& rows);
// A growing item makes its column grow.
QGridLayout* grid(const std::vector<LayoutItems>& rows);
QSplitter* splitter(Qt::Orientation orientation, const LayoutItems& items);

}  // namespace quarn
