/*
 * Builds Qt controls from GBK captions and sets their text, font and colours. The makers name a
 * control, set its first state and connect its callback, then return it without a parent, so the
 * caller must put it in a layout. The colour functions change a copy of the widget's palette and
 * set it back, which leaves its other roles alone.
 */
#include "ui/widgets/controls.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QLineEdit>

#include "ui/widgets/text_adapter.h"

namespace quarn {
namespace {

void set_colour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
  QPalette colours = widget->palette();
  for (const auto role : roles) colours.setColor(role, colour);
  widget->setPalette(colours);
}

template <typename Button>
Button* make_clickable(const char* name, std::string_view caption, Action on_click) {
  auto* button = new Button(to_qt_caption(caption));
  button->setObjectName(name);
  on_signal(button, &QAbstractButton::clicked, std::move(on_click));
  return button;
}

}  // namespace

QPushButton* make_button(const char* name, std::string_view caption, Action on_click) {
  auto* button = make_clickable<QPushButton>(name, caption, std::move(on_click));
  // Qt's automatic default would also let Enter in any box press the dialog's first button.
  button->setAutoDefault(false);
  // A QPushButton without the automatic default ignores Enter even when it has the focus, so the
  // key is turned into a click here. True ends the event, and other keys go on to the button.
  intercept_event(button, QEvent::KeyPress, [button](QEvent& event) {
    if (!is_enter_key(event)) return false;
    button->click();
    return true;
  });
  return button;
}

QCheckBox* make_check_box(const char* name, std::string_view caption, bool checked, Action on_click) {
  auto* box = make_clickable<QCheckBox>(name, caption, std::move(on_click));
  // setChecked does not send clicked, so the starting state does not run on_click.
  box->setChecked(checked);
  return box;
}

QSpinBox* make_spinner(const char* name, int lowest, int highest, int value, Action on_change) {
  auto* spinner = new QSpinBox;
  spinner->setObjectName(name);
  // The range comes before the value, which would otherwise be cut to Qt's default of 0 to 99: 500
  // would become 99. The callback is connected last, so that this set-up does not run it.
  spinner->setRange(lowest, highest);
  spinner->setValue(value);
  // Typing 12 reports 12 once, not 1 and then 12. A number outside the range becomes the nearest
  // bound.
  spinner->setKeyboardTracking(false);
  spinner->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  on_signal(spinner, &QSpinBox::valueChanged, std::move(on_change));
  return spinner;
}

QLabel* make_label(std::string_view text) { return make_label("", text); }

QLabel* make_label(const char* name, std::string_view text) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  set_caption(label, text);
  return label;
}

QLabel* make_note(const char* name, std::string_view text) {
  QLabel* label = make_label(name, text);
  label->setWordWrap(true);
  return label;
}

QGroupBox* make_group(std::string_view caption, QLayout* content) {
  auto* group = new QGroupBox(to_qt_caption(caption));
  group->setLayout(content);
  return group;
}

QWidget* make_panel(const char* name, QLayout* content) {
  auto* panel = new QWidget;
  panel->setObjectName(name);
  // Without margins of its own, the panel's content lines up with what surrounds it.
  content->setContentsMargins({});
  panel->setLayout(content);
  return panel;
}

QTabWidget* make_tabs(const char* name, const std::vector<TabPage>& pages) {
  auto* tabs = new QTabWidget;
  tabs->setObjectName(name);
  for (const TabPage& page : pages) {
    auto* panel = new QWidget;
    panel->setObjectName(page.name);
    panel->setLayout(page.content);
    tabs->addTab(panel, to_qt_caption(page.caption));
  }
  return tabs;
}

void set_caption(QAbstractButton* button, std::string_view caption) { button->setText(to_qt_caption(caption)); }

void set_caption(QLabel* label, std::string_view text) { label->setText(to_qt(text)); }

void set_title(QWidget* window, std::string_view title) { window->setWindowTitle(to_qt(title)); }

void set_tip(QWidget* widget, std::string_view tip) {
  // Qt takes a tip that looks like markup, as "<<a>>" may, for markup.
  const QString text = to_qt(tip);
  widget->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

void set_font_size(QWidget* widget, int points) {
  QFont font = widget->font();
  // Qt refuses a point size of 0 or less, so such a setting gives 1.
  font.setPointSize(std::max(points, 1));
  widget->setFont(font);
}

void set_background(QWidget* widget, const QColor& colour) {
  // Scroll areas and line edits paint their inside with Base. Other widgets use their background
  // role, and may paint no background at all until auto-fill is on.
  if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QLineEdit*>(widget)) {
    set_colour(widget, {QPalette::Base}, colour);
  } else {
    set_colour(widget, {widget->backgroundRole()}, colour);
    widget->setAutoFillBackground(true);
  }
}

void set_text_colour(QWidget* widget, const QColor& colour) {
  // Boxes, labels and buttons take their text colour from different roles, so all three are set.
  set_colour(widget, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, colour);
}

// Takes the lowest byte as red: 33023 is 255 + 256 × 128, so it gives red 255, green 128 and blue
// 0. Bits above the third byte are dropped.
QColor colour_from_number(int number) { return {number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF}; }

// The inverse for opaque colours; transparency is not stored.
int colour_number(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }

}  // namespace quarn
