// Named controls from GBK captions, in which "\<" marks the access letter. A control is owned by the layout it is put
// in.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/widgets/guard.h"

namespace quarn {

// Enter presses it only while it has the focus, or after setDefault(true).
QPushButton* make_button(const char* name, std::string_view caption, Action on_click);
// on_click runs when the user, not the program, switches the box.
QCheckBox* make_check_box(const char* name, std::string_view caption, bool checked = false, Action on_click = {});
// on_change runs for each step, and for a typed number once it is entered.
QSpinBox* make_spinner(const char* name, int lowest, int highest, int value, Action on_change = {});
// A label shows its text as it is: never as markup, and without an access letter.
QLabel* make_label(std::string_view text);
QLabel* make_label(const char* name, std::string_view text);
// A label that wraps its lines, for explanations.
QLabel* make_note(const char* name, std::string_view text);
QGroupBox* make_group(std::string_view caption, QLayout* content);
// A widget around a layout, so that it can be hidden, disabled or put in a splitter as a whole.
QWidget* make_panel(const char* name, QLayout* content);

struct TabPage {
  const char* name;
  std::string caption;
  QLayout* content;
};
QTabWidget* make_tabs(const char* name, const std::vector<TabPage>& pages);

void set_caption(QAbstractButton* button, std::string_view caption);
void set_caption(QLabel* label, std::string_view text);
void set_title(QWidget* window, std::string_view title);
void set_tip(QWidget* widget, std::string_view tip);
void set_font_size(QWidget* widget, int points);
// The background of a box or list; of a label or panel, its own.
void set_background(QWidget* widget, const QColor& colour);
void set_text_colour(QWidget* widget, const QColor& colour);

// Settings and tables store a colour as red + 256 × green + 65536 × blue.
QColor colour_from_number(int number);
int colour_number(const QColor& colour);

// Gives a tooltip in passing: with_tip(make_button(…), "…"_gbk).
template <typename Widget>
Widget* with_tip(Widget* widget, std::string_view tip) {
  set_tip(widget, tip);
  return widget;
}

}  // namespace quarn
