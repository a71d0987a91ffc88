/*
 * Keeps a row of picture windows beside a table editor and reuses them from run to run. begin_run
 * sets the counter back, and each show fills the next slot, opening a window if the slot is empty.
 * An event filter on the editor moves the windows along with it. Closing one by hand switches
 * pictures off until reset.
 */
#include "ui/core/picture_windows.h"

#include <QMoveEvent>
#include <QStyle>

#include "platform/text/gbk.h"
#include "ui/core/picture_window.h"
#include "ui/widgets/messages.h"

namespace quarn {
namespace {

// So much of a picture window stays inside the main window, and overlaps its editor.
constexpr int kOverlap = 200;
constexpr int kLeastLeft = 20;

}  // namespace

PictureWindows::PictureWindows(Context& context, QWidget* editor)
    : QObject(editor), context_(context), editor_(editor) {
  editor->installEventFilter(this);
}

PictureWindows::~PictureWindows() { close_windows(); }

void PictureWindows::show(std::string_view file, std::string_view title, const Path& table) {
  if (!permittoshowpicture) return;
  const std::size_t number = thispictureshowcount_++;
  if (number >= thispicture_.size()) thispicture_.resize(number + 1);
  // Windows delete themselves when closed, which turns their QPointer null, so such a slot gets a
  // new window here.
  if (!thispicture_[number]) thispicture_[number] = open_window(static_cast<int>(number));
  thispicture_[number]->show_file(Path::from_text(file),
                                  std::string(title) + "(" + std::string(file) + ")" + table.name());
}

void PictureWindows::reset() {
  close_windows();
  begin_run();
  permittoshowpicture = true;
}

bool PictureWindows::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Move) return false;
  const auto* move = static_cast<QMoveEvent*>(event);
  for (PictureWindow* window : thispicture_) {
    // Shifts by the distance moved, which keeps any place the user has dragged the window to
    // relative to the editor.
    if (window) window->move(window->pos() + move->pos() - move->oldPos());
  }
  return false;
}

PictureWindow* PictureWindows::open_window(int number) {
  QWidget* main = editor_->window();
  const QPoint corner = editor_->mapTo(main, QPoint());
  const int title_height = editor_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // An editor at x = 100 and 600 wide, in a main window 1000 wide, gives max(20, 500) = 500, below
  // the limit of 800.
  const int left = std::min(main->width() - kOverlap, std::max(kLeastLeft, corner.x() + editor_->width() - kOverlap));
  const int top = std::min(main->height() - kOverlap, corner.y() + number * title_height);

  auto* window = new PictureWindow(context_);
  // The flags are passed again because setParent would otherwise turn the dialog into a child
  // widget inside the main window.
  window->setParent(main, window->windowFlags());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->move(main->mapToGlobal(QPoint(left, top)));
  on_signal(window, &QDialog::rejected, this, [this] {
    permittoshowpicture = false;
    show_message("图片关闭,若需重新显示，请进入公式设置并点击退出即可"_gbk);
  });
  window->show();
  return window;
}

void PictureWindows::close_windows() {
  // Deleting does not emit rejected, so this neither switches pictures off nor shows the message.
  for (PictureWindow* window : thispicture_) delete window;
  thispicture_.clear();
}

}  // namespace quarn
