/*
 * Restores the main window's place at the start, notes it for the next one, and can shrink the
 * window to a strip along the right or top edge of its screen. What store_placement writes is what
 * open reads back.
 */
#include "app/main_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "core/files/path_texts.h"
#include "ui/widgets/controls.h"

namespace quarn {

// Qt's parent link owns the area, so the bare pointer needs no delete.
MainWindow::MainWindow() : area_(new QMdiArea(this)) {
  setObjectName("main_window");
  setCentralWidget(area_);
}

void MainWindow::open(const Context& context) {
  const Settings& settings = context.settings;
  const std::string data_folder = settings.jbxx_dir.empty() ? "" : folder_text(settings.jbxx_dir);
  // As in the menu's bars, an element that has not been given a word is an element.
  const std::string& element = settings.jbxx_basiccaption.empty() ? "元素"_gbk : settings.jbxx_basiccaption;
  set_title(this, folder_text(context.folders.program) + "QUARN:" + element + "信息处理系统(当前元素所在路径:"_gbk +
                      data_folder + ")");

  const WindowPlacement& placement = settings.jb_screenlwth;
  // A width or height of zero or less counts as no stored place. Only the centre must lie on a
  // screen, so a window that hangs partly over an edge is kept.
  const QRect stored(placement.left, placement.top, placement.width, placement.height);
  // The screen on which it was may be gone.
  const bool usable = !stored.isEmpty() && QGuiApplication::screenAt(stored.center());
  const QRect desktop = screen()->availableGeometry();
  // The fallback is centred at 85 percent of the free area: 1920 by 1080 gives 1632 by 918.
  setGeometry(usable ? stored : QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, desktop.size() * 0.85, desktop));
  if (placement.maximized) {
    showMaximized();
  } else {
    show();
  }
}

void MainWindow::store_placement(WindowPlacement& placement) const {
  if (isMinimized()) return;
  placement.maximized = isMaximized();
  // A maximised window changes only the flag, so the last normal place survives. The values go in
  // as left, width, top, height.
  if (!isMaximized()) placement = {geometry().x(), width(), geometry().y(), height(), false};
}

void MainWindow::bring_to_front() {
  // Clears only this flag, so a maximised window comes back maximised.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void MainWindow::become_right_strip() {
  constexpr int kTextWidth = 380;
  QRect strip = largest_geometry();
  // QRect::right() is left plus width less one. With a right edge of 1919 and a scroll bar of 16,
  // left becomes 1523 and the strip is 397 wide.
  strip.setLeft(strip.right() - kTextWidth - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  showNormal();
  setGeometry(strip);
}

void MainWindow::become_top_strip() {
  constexpr double kShareOfHeight = 0.21;
  QRect strip = largest_geometry();
  strip.setHeight(static_cast<int>(strip.height() * kShareOfHeight));
  showNormal();
  setGeometry(strip);
}

// setGeometry leaves out the frame, hence the margins are taken off. windowHandle() is null before
// the native window exists, so call this only after open.
QRect MainWindow::largest_geometry() const { return screen()->availableGeometry() - windowHandle()->frameMargins(); }

}  // namespace quarn
