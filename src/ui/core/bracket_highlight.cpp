#include "ui/core/bracket_highlight.h"

#include <QApplication>
#include <QMouseEvent>

#include "ui/widgets/text_box.h"

namespace quarn {
namespace {

void set_selection_colours(QWidget* box, const QColor& text, const QColor& background) {
  QPalette colours = box->palette();
  colours.setColor(QPalette::HighlightedText, text);
  colours.setColor(QPalette::Highlight, background);
  box->setPalette(colours);
}

}  // namespace

BracketHighlight::BracketHighlight(TextBox* box, Trigger trigger, OnShow on_show)
    : QObject(box), box_(box), on_show_(std::move(on_show)) {
  const auto remove = [this] { edit1resetselectedparameter(); };
  on_event(box, QEvent::KeyPress, remove);
  on_event(box, QEvent::InputMethod, remove);
  on_event(box->viewport(), QEvent::MouseButtonPress, remove);
  if (trigger == Trigger::Owner) return;
  on_event(box, QEvent::FocusOut, remove);

  // The box must have finished with the event, or it would undo the selection.
  const auto mark = [this] { run_later(this, [this] { edit1markselectedp(); }); };
  if (trigger == Trigger::Typing) {
    box->on_edit(mark);
    return;
  }
  intercept_event(box->viewport(), QEvent::MouseButtonRelease, [mark](QEvent& event) {
    if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) mark();
    return false;
  });
}

void BracketHighlight::edit1markselectedp() {
  if (box_->has_selection()) return;
  const std::string before = box_->text_before_caret();
  const std::optional<BracketGroup> group = group_closed_at_end(before);
  if (!group) return;

  justparenthesis_ = ByteRange{group->start, before.size() - group->start};
  box_->select(*justparenthesis_);
  set_selection_colours(box_, Qt::green, group->kind == BracketGroup::Kind::Parentheses ? Qt::blue : Qt::red);
  if (on_show_) on_show_(*group);
}

void BracketHighlight::edit1resetselectedparameter() {
  if (!justparenthesis_) return;
  if (box_->selection() == justparenthesis_) box_->set_caret(justparenthesis_->end());
  justparenthesis_.reset();
  const QPalette usual = QApplication::palette(box_);
  set_selection_colours(box_, usual.highlightedText().color(), usual.highlight().color());
}

}  // namespace quarn
