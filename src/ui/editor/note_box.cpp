/*
 * Keeps a floating note box and the document's note and stored frame in step. Typing goes from the
 * box to the document, and a note changed elsewhere comes back through state_changed; shown_note_
 * is the copy that tells the two apart. Mouse presses on the frame choose a grip, and moves turn
 * it into a new area. Whatever changes the geometry goes through place(), which records it in the
 * document's layout as well. A double click in the box enlarges it the first time and puts it away
 * the second.
 */
#include "ui/editor/note_box.h"

#include <QMouseEvent>
#include <QScreen>

#include "ui/core/open_dispatch.h"
#include "ui/core/template_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr QRect kUsualArea(180, 288, 456, 132);
// Serves both as the layout's margins and as the hit zones of grip_at, so the strips that can be
// gripped are the ones the text box leaves free.
constexpr QMargins kGrips(4, 6, 4, 4);
constexpr int kLeastSize = 20;
constexpr int kLeastWidthFromLeft = 30;
constexpr int kGapAround = 8;
constexpr std::size_t kMostNoteBytes = 65535;

}  // namespace

NoteBox::NoteBox(Shell& shell, Document& document, QWidget& window, QWidget& grid)
    : QFrame(&window),
      shell_(shell),
      document_(document),
      grid_(grid),
      box_(new TextBox("LABELEDITTEXT", document.accessory.note, kMostNoteBytes)),
      shown_note_(document.accessory.note) {
  setObjectName("Shape1");
  setFrameStyle(Panel | Raised);
  setAutoFillBackground(true);
  // Without tracking, Qt reports moves only while a button is down, and the pointer would not
  // change over the edges.
  setMouseTracking(true);
  setLayout(vbox({box_}));
  layout()->setContentsMargins(kGrips);
  // Lets the frame shrink below what its content asks for, down to kLeastSize.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  setFocusProxy(box_);

  box_->setMinimumSize(1, 1);
  box_->setCursor(Qt::ArrowCursor);
  set_tip(box_, "双击第一次放大，双击第二次隐藏"_gbk);
  box_->set_popup([this] { return popup_entries(); });
  box_->on_edit([this] {
    // Both copies are set before the change is announced, so state_changed finds them equal and
    // does not write the text back into the box.
    document_.accessory.note = shown_note_ = box_->value();
    document_.set_changed();
  });
  intercept_event(box_->viewport(), QEvent::MouseButtonDblClick, [this](QEvent&) {
    enlarged_ ? put_away() : enlarge();
    return true;
  });

  const auto& stored = document.accessory.layout.note_frame;
  const QRect area = stored ? QRect(stored->left, stored->top, stored->width, stored->height) : kUsualArea;
  // Capped by the screen first and then raised to 20, so a stored width of 0 becomes 20.
  place({area.topLeft(), area.size().boundedTo(screen()->size()).expandedTo({kLeastSize, kLeastSize})});
  setHidden(shown_note_.empty());
  document.add_listener(*this);
}

NoteBox::~NoteBox() { document_.remove_listener(*this); }

// Only ever moves right: with the grid at 200 and the frame at 180 the shift is 220 - 180 = 40,
// while a frame at 300 would give -80 and stays.
void NoteBox::keep_over_grid() { place(geometry().translated(std::max(0, grid_area().left() + kLeastSize - x()), 0)); }

void NoteBox::mousePressEvent(QMouseEvent* event) {
  // The grip is settled at the press, so a drag keeps its edge even when the pointer leaves that
  // strip.
  grip_ = grip_at(event->pos());
  gripped_at_ = event->pos();
}

void NoteBox::mouseMoveEvent(QMouseEvent* event) {
  // Indexed by Grip, so the order has to follow that enumeration.
  constexpr Qt::CursorShape kPointers[] = {Qt::ArrowCursor, Qt::SizeAllCursor, Qt::SizeVerCursor, Qt::SizeHorCursor,
                                           Qt::SizeHorCursor};
  if (event->buttons()) {
    // Taken in the parent's coordinates, because the frame's own origin shifts during the drag.
    place(dragged_to(parentWidget()->mapFromGlobal(event->globalPosition().toPoint())));
  } else {
    setCursor(kPointers[static_cast<int>(grip_at(event->pos()))]);
  }
}

// Some of the frame has to be inside the window, whatever size that has been given.
void NoteBox::showEvent(QShowEvent*) {
  const QSize room = parentWidget()->size() - QSize(kLeastSize, kLeastSize);
  // In a window 800 wide an x of 900 becomes 780. The outer max with 0 also covers a window
  // smaller than kLeastSize, where room is negative.
  place({QPoint(std::max(0, std::min(x(), room.width())), std::max(0, std::min(y(), room.height()))), size()});
  raise();
}

void NoteBox::state_changed() {
  if (document_.accessory.note == shown_note_) return;
  shown_note_ = document_.accessory.note;
  box_->set_value(shown_note_);
}

// Top and bottom are tested before the sides, so corners belong to them. At a height of 132 the
// bottom strip starts at y = 127.
NoteBox::Grip NoteBox::grip_at(QPoint point) const {
  if (point.y() <= kGrips.top()) return Grip::Top;
  if (point.y() >= height() - 1 - kGrips.bottom()) return Grip::Bottom;
  if (point.x() <= kGrips.left()) return Grip::Left;
  return point.x() >= width() - 1 - kGrips.right() ? Grip::Right : Grip::None;
}

QRect NoteBox::dragged_to(QPoint point) const {
  QRect area = geometry();
  // The top edge is the only grip that moves the frame, so it is kept from going above the window.
  if (grip_ == Grip::Top) area.moveTo(point.x() - gripped_at_.x(), std::max(0, point.y() - gripped_at_.y()));
  if (grip_ == Grip::Bottom) area.setHeight(std::max(point.y() - y(), kLeastSize));
  if (grip_ == Grip::Right) area.setWidth(std::max(point.x() - x(), kLeastSize));
  // Moves the left edge while the right one stays. With left 180 and width 456 the right is 635,
  // so left stops at 605 and the width at 31.
  if (grip_ == Grip::Left) area.setLeft(std::min(std::max(point.x(), kLeastSize), area.right() - kLeastWidthFromLeft));
  return area;
}

QRect NoteBox::grid_area() const { return {grid_.mapTo(parentWidget(), QPoint()), grid_.size()}; }

void NoteBox::place(const QRect& area) {
  setGeometry(area);
  document_.accessory.layout.note_frame = {
      .left = area.left(), .width = area.width(), .top = area.top(), .height = area.height()};
}

void NoteBox::enlarge() {
  QRect area = grid_area().marginsRemoved({kGapAround, 0, kGapAround, kGapAround});
  // Keeps the current top and stretches down to the grid's end. If the frame sits lower than that,
  // the top is pulled up to leave a height of 21.
  area.setTop(std::min(y(), area.bottom() - kLeastSize));
  place(area);
  enlarged_ = true;
  document_.set_changed();
}

void NoteBox::put_away() {
  // Focus goes to the grid before the box is hidden, or Qt would pick the next widget itself.
  grid_.setFocus();
  hide();
  // The next showing starts from the usual area, and with enlarged_ cleared the next double click
  // enlarges again.
  place(kUsualArea);
  enlarged_ = false;
  document_.set_changed();
}

MenuEntries NoteBox::popup_entries() {
  const bool can_copy = box_->has_selection();
  const bool can_paste = clipboard_has_text();
  return {
      {.caption = "复制"_gbk, .action = [this] { box_->copy_selection(); }, .shown = can_copy},
      {.caption = "粘贴"_gbk, .action = [this] { box_->paste_clipboard(); }, .shown = can_paste},
      {.shown = can_copy || can_paste, .separator = true},
      {"放大"_gbk, [this] { enlarge(); }},
      {"隐藏"_gbk, [this] { put_away(); }},
      {"打开选定文本字串所示文件(目录/记录集)"_gbk, [this] { openafile22(shell_, box_->selected_text()); }, can_copy},
      popupbarjbxxkeymacro(shell_.context, *box_),
  };
}

}  // namespace quarn
