// The font, sizes and colours that the panes of a grid share.
#pragma once

#include <QColor>
#include <QFont>

#include "platform/table/field.h"

namespace quarn {

struct GridStyle {
  static constexpr int kTextMargin = 3;

  // These follow from the font.
  int natural_row_height() const;
  int natural_width(const Field& field) const;
  int selector_width() const { return natural_row_height() * 2 / 3; }

  QFont font;
  int row_height = 0;
  QColor background;
};

}  // namespace quarn
