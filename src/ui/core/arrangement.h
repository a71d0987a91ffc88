// Where the windows inside the main window go when they are arranged.
#pragma once

#include <QRect>
#include <vector>

namespace quarn {

enum class Arrangement { Cascade, SideBySide, Stacked };

// The places of windows of these sizes, in an area whose windows have title bars of that height. Only table editors
// take the size of their place; other windows just move there.
std::vector<QRect> arranged(Arrangement arrangement, const std::vector<QSize>& windows, QSize area, int title_height);

}  // namespace quarn
