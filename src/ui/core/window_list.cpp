#include "ui/core/window_list.h"

#include <QApplication>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QStyle>
#include <algorithm>

#include "platform/files/file_operations.h"
#include "ui/core/window_frames.h"
#include "ui/widgets/guard.h"

namespace quarn {
namespace {

// Within the first eighth of the area's width and its first quarter of height, as far as the window then fits.
QPoint random_corner(QSize area, QSize size) {
  const auto random_below = [](int limit) { return 1 + QRandomGenerator::global()->bounded(std::max(limit, 1)); };
  return {std::max(0, std::min(random_below(area.width() / 8), area.width() - size.width())),
          std::max(0, std::min(random_below(area.height() / 4), area.height() - size.height()))};
}

void place_frame_at_random(QMdiSubWindow& frame, QSize area) {
  const QSize size = frame.sizeHint().boundedTo(area);
  frame.setGeometry({random_corner(area, size), size});
}

void restore(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// A frame that has been minimised, or was active already, does not pass the focus on by itself.
void focus_inside(QWidget& window) {
  if (window.isAncestorOf(window.window()->focusWidget())) return;
  (window.focusWidget() ? window.focusWidget() : &window)->setFocus();
}

bool is_table_editor(const QWidget* window) {
  const auto* document = qobject_cast<const DocumentWindow*>(window);
  return document && document->kind() == DocumentKind::Table;
}

}  // namespace

WindowList::WindowList(QMdiArea& area, FileSystem& files) : area_(area), files_(files) {
  area_.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { follow_focus(focused); });
  connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
    if (frame && !QApplication::activeModalWidget()) follow_focus(frame->widget());
  });
  area_.viewport()->installEventFilter(this);
}

// The windows go first, while the list and whatever else they refer to is still there.
WindowList::~WindowList() {
  disconnect(qApp, nullptr, this, nullptr);
  disconnect(&area_, nullptr, this, nullptr);
  documents_.clear();
  tools_.clear();
  active_ = current_ = marked_ = nullptr;
  qDeleteAll(area_.subWindowList());
  delete screen_log_;
}

void WindowList::add_document(std::unique_ptr<DocumentWindow> window) {
  DocumentWindow& document = *window;
  documents_.push_back(&document);
  // A frame would give the focus to the first control, and moving it on to the one the window has chosen would
  // count as leaving that control.
  QWidget* const chosen_focus = document.focusWidget();
  add_frame(std::move(window));
  if (chosen_focus) chosen_focus->setFocus();
  show(document);
}

void WindowList::run_modal(std::unique_ptr<DocumentWindow> window) {
  const QPointer<QWidget> active_before = active_;
  const QPointer<QWidget> current_before = current_;
  DocumentWindow* document = window.release();
  ModalFrame frame(document);
  place_at_random(frame);
  documents_.push_back(document);
  document->installEventFilter(this);
  make_active(document);
  frame.run();

  // Only a program that is ending leaves the frame with the document still open.
  forget(*document);
  if (is_listed(current_before)) make_active(current_before);
  if (is_listed(active_before)) make_active(active_before);
}

void WindowList::add_tool(std::unique_ptr<QWidget> window, Tool tool) {
  QWidget& added = *window;
  // A new frame gives the focus to its first control, whichever the window has chosen.
  QWidget* const chosen_focus = added.focusWidget();
  tools_.push_back({tool, &added});
  // A dialog that ends by a button gets no close event.
  if (auto* dialog = qobject_cast<QDialog*>(&added))
    on_signal(dialog, &QDialog::finished, this, [this, dialog] { forget(*dialog); });
  QMdiSubWindow& frame = add_frame(std::move(window));
  if (tool == Tool::TaskReminder) {
    frame.move(0, 0);
    keep_reminder_at_right_edge();
  }
  show(added);
  if (chosen_focus) chosen_focus->setFocus();
}

QMdiSubWindow& WindowList::add_frame(std::unique_ptr<QWidget> window) {
  auto* frame = new FloatingFrame(window.release());
  frame->widget()->installEventFilter(this);
  area_.addSubWindow(frame);
  place_frame_at_random(*frame, area_.viewport()->size());
  // A frame that is minimised or lowered would otherwise vanish behind the screen log.
  on_event(frame, QEvent::ZOrderChange, [this] {
    if (screen_log_) screen_log_->lower();
  });
  return *frame;
}

void WindowList::place_at_random(QWidget& window) const {
  const QWidget& area = *area_.viewport();
  const QSize size = window.size().boundedTo(area.size());
  window.move(area.mapToGlobal(random_corner(area.size(), size)));
}

void WindowList::set_screen_log(std::unique_ptr<QWidget> log) {
  screen_log_ = log.release();
  screen_log_->setParent(area_.viewport());
  screen_log_->setGeometry(area_.viewport()->rect());
  screen_log_->lower();
  screen_log_->show();
}

std::vector<DocumentWindow*> WindowList::documents(DocumentKind kind) const {
  std::vector<DocumentWindow*> found = documents_;
  std::erase_if(found, [kind](const DocumentWindow* document) { return document->kind() != kind; });
  return found;
}

DocumentWindow* WindowList::checkopenfilewindow(DocumentKind kind, const Path& file) const {
  for (DocumentWindow* document : documents(kind)) {
    if (!document->file().empty() && same_file(files_, document->file(), file)) return document;
  }
  return nullptr;
}

QWidget* WindowList::tool(Tool tool) const {
  const auto found = std::ranges::find(tools_, tool, &OpenTool::tool);
  return found == tools_.end() ? nullptr : found->window;
}

QMdiSubWindow* WindowList::frame_of(const QWidget& window) {
  return qobject_cast<QMdiSubWindow*>(window.parentWidget());
}

void WindowList::show(QWidget& window) {
  restore(*area_.window());
  if (QMdiSubWindow* frame = frame_of(window)) {
    if (frame->isMinimized()) frame->showNormal();
    frame->show();
    window.show();
    area_.setActiveSubWindow(frame);
    focus_inside(window);
  }
  make_active(&window);
}

void WindowList::show_topmost() {
  const QList<QMdiSubWindow*> frames = area_.subWindowList(QMdiArea::StackingOrder);
  const auto topmost = std::find_if(frames.rbegin(), frames.rend(), [this](const QMdiSubWindow* frame) {
    return is_listed(frame->widget()) && !frame->isMinimized() && !frame->isHidden();
  });
  if (topmost != frames.rend()) {
    show(*(*topmost)->widget());
  } else if (screen_log_) {
    screen_log_->setFocus();
  }
}

void WindowList::changeintonextwindow() {
  if (documents_.empty()) return;
  auto next = std::ranges::find(documents_, marked_);
  if (next == documents_.end() || ++next == documents_.end()) next = documents_.begin();
  show(**next);
}

void WindowList::minicomputepointer() {
  const QWidget* calculator = tool(Tool::Calculator);
  if (!calculator || frame_of(*calculator)->isMinimized()) return;
  frame_of(*calculator)->showMinimized();
  if (active_ == calculator) show_topmost();
}

void WindowList::rearrangewindows(Arrangement arrangement) {
  std::vector<QMdiSubWindow*> frames;
  std::vector<QSize> sizes;
  const QList<QMdiSubWindow*> all = area_.subWindowList();
  for (QMdiSubWindow* frame : QList<QMdiSubWindow*>(all.rbegin(), all.rend())) {
    const QWidget* window = frame->widget();
    if (frame->isHidden() || window == tool(Tool::Calculator) || window == tool(Tool::TaskReminder)) continue;
    frame->showNormal();
    frames.push_back(frame);
    sizes.push_back(frame->size());
  }

  const int title_height = area_.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area_);
  const std::vector<QRect> places = arranged(arrangement, sizes, area_.viewport()->size(), title_height);
  for (std::size_t index = 0; index < frames.size(); ++index) {
    frames[index]->move(places[index].topLeft());
    if (is_table_editor(frames[index]->widget())) frames[index]->resize(places[index].size());
    show(*frames[index]->widget());
  }
}

bool WindowList::releaseallwindows() {
  if (QWidget* calculator = tool(Tool::Calculator)) calculator->close();
  // A closing window may close others, or open new ones, which are not asked.
  std::vector<QPointer<DocumentWindow>> closing(documents_.rbegin(), documents_.rend());
  std::ranges::stable_sort(closing, {}, [](const auto& document) { return document->kind(); });
  return std::ranges::all_of(closing, [this](const QPointer<DocumentWindow>& document) {
    if (!is_listed(document)) return true;
    show(*document);
    document->close();
    return !is_listed(document);
  });
}

bool WindowList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_.viewport()) {
    if (event->type() != QEvent::Resize) return false;
    if (screen_log_) screen_log_->setGeometry(area_.viewport()->rect());
    keep_reminder_at_right_edge();
    return false;
  }
  if (event->type() != QEvent::Close) return false;
  // Handled here, because only afterwards is it known whether the window has agreed.
  watched->event(event);
  if (event->isAccepted()) guarded([&] { forget(*static_cast<QWidget*>(watched)); });
  return true;
}

void WindowList::forget(QWidget& window) {
  if (!is_listed(&window)) return;
  std::erase(documents_, &window);
  std::erase_if(tools_, [&](const OpenTool& open) { return open.window == &window; });
  if (current_ == &window) current_ = nullptr;
  if (marked_ == &window) marked_ = nullptr;
  if (active_ == &window) active_ = nullptr;

  if (QMdiSubWindow* frame = frame_of(window)) {
    // Until it is deleted, a hidden frame that is still maximised is taken for one that is shown: restoring the window
    // that was maximised after it would put its buttons back in the menu bar and leave its name in the main title.
    if (frame->isMaximized()) frame->showNormal();
    frame->hide();
    delete_when_idle(frame);
    show_topmost();
  } else {
    static_cast<QDialog*>(window.window())->accept();
  }
  if (auto* document = qobject_cast<DocumentWindow*>(&window)) document->closed();
}

void WindowList::follow_focus(QWidget* focused) {
  for (QWidget* widget = focused; widget; widget = widget->parentWidget()) {
    if (is_listed(widget)) return make_active(widget);
    if (widget == screen_log_) {
      active_ = current_ = nullptr;
      return area_.setActiveSubWindow(nullptr);
    }
  }
}

void WindowList::make_active(QWidget* window) {
  active_ = window;
  if (auto* document = qobject_cast<DocumentWindow*>(window)) current_ = marked_ = document;
}

bool WindowList::is_listed(const QWidget* window) const {
  return std::ranges::find(documents_, window) != documents_.end() ||
         std::ranges::find(tools_, window, &OpenTool::window) != tools_.end();
}

void WindowList::keep_reminder_at_right_edge() {
  const QWidget* reminder = tool(Tool::TaskReminder);
  if (!reminder) return;
  QMdiSubWindow* frame = frame_of(*reminder);
  const int scroll_bar = area_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  frame->move(std::max(0, area_.viewport()->width() - scroll_bar - frame->width()), frame->y());
}

}  // namespace quarn
