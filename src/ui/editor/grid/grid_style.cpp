/*
 * Works out default sizes from the font: a row's height, and a column's width counted in bytes,
 * from the wider of its values and its name.
 */
#include "ui/editor/grid/grid_style.h"

#include <QFontMetrics>
#include <algorithm>

namespace quarn {
namespace {

constexpr int kFewestBytes = 4;
constexpr int kMostBytes = 30;

int shown_bytes(const Field& field) {
  switch (field.value_type()) {
    case ValueType::Date:
      return 10;
    case ValueType::DateTime:
      return 19;
    default:
      return field.is_memo() ? kMostBytes : field.standard().width;
  }
}

}  // namespace

int GridStyle::natural_row_height() const { return QFontMetrics(font).height() + 2 * kTextMargin; }

int GridStyle::natural_width(const Field& field) const {
  const int bytes = std::max(shown_bytes(field), static_cast<int>(field.name.size()));
  const QFontMetrics metrics(font);
  // A byte is half a Chinese character, rounded up: 15 pixels give 8, so two bytes hold one.
  const int byte_width = std::max(metrics.horizontalAdvance('0'), (metrics.horizontalAdvance(QChar(u'中')) + 1) / 2);
  return std::clamp(bytes, kFewestBytes, kMostBytes) * byte_width + 4 * kTextMargin;
}

}  // namespace quarn
