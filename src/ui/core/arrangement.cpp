#include "ui/core/arrangement.h"

#include <algorithm>

namespace quarn {
namespace {

constexpr int kMargin = 10;
constexpr int kSmallestSide = 30;
constexpr int kCascadeIndent = 4;

// Each title bar stays in view: at the bottom of the area the steps turn upwards again.
std::vector<QPoint> cascade_corners(std::size_t count, QSize area, int title_height) {
  std::vector<QPoint> corners;
  QPoint corner;
  int step = title_height;
  while (corners.size() < count) {
    corners.push_back(corner);
    if (corner.y() + title_height > area.height() - title_height) step = -title_height;
    if (corner.y() < 1) step = title_height;
    corner = {std::min(area.width() - kMargin, corner.x() + kCascadeIndent), corner.y() + step};
  }
  return corners;
}

}  // namespace

std::vector<QRect> arranged(Arrangement arrangement, const std::vector<QSize>& windows, QSize area, int title_height) {
  const int count = static_cast<int>(windows.size());
  const std::vector<QPoint> corners = cascade_corners(windows.size(), area, title_height);
  std::vector<QRect> places;
  for (int index = 0; index < count; ++index) {
    QRect cell(corners[index], QSize(area.width() - corners[index].x(), area.height()));
    if (arrangement == Arrangement::SideBySide)
      cell = {area.width() / count * index, 0, area.width() / count, area.height()};
    if (arrangement == Arrangement::Stacked)
      cell = {0, area.height() / count * index, area.width(), area.height() / count};

    QSize size(cell.width() - kMargin, std::min(windows[index].height(), cell.height() - kMargin));
    if (arrangement == Arrangement::Stacked) size.setWidth(std::min(size.width(), windows[index].width()));
    places.emplace_back(cell.topLeft(), size.expandedTo({kSmallestSide, kSmallestSide}));
  }
  return places;
}

}  // namespace quarn
