/*
 * Wraps Qt's combo box and radio buttons so that callers deal in GBK text and choice numbers. User
 * picks are taken from signals that Qt does not send for changes made by the program.
 */
#include "ui/widgets/choices.h"

#include <QBoxLayout>
#include <QRadioButton>

#include "ui/widgets/line_box.h"
#include "ui/widgets/text_adapter.h"

namespace quarn {

ComboBox::ComboBox(const char* name, const std::vector<std::string>& items, Action on_choose) {
  setObjectName(name);
  setMaxVisibleItems(20);
  // A long item must not widen the window.
  setSizeAdjustPolicy(items.empty() ? AdjustToMinimumContentsLengthWithIcon : AdjustToContentsOnFirstShow);
  setMinimumContentsLength(8);
  set_items(items);
  on_signal(this, &QComboBox::activated, std::move(on_choose));
}

LineBox* ComboBox::make_editable() {
  auto* box = new LineBox("");
  setLineEdit(box);
  // Enter must not add the typed text to the list, nor Qt complete it while it is being typed.
  setInsertPolicy(NoInsert);
  setCompleter(nullptr);
  return box;
}

void ComboBox::set_items(const std::vector<std::string>& items) {
  // Saved first because clear also empties the text of an editable box.
  const QString before = currentText();
  clear();
  for (const std::string& item : items) addItem(to_qt(item, LineEnds::Verbatim));
  setCurrentText(before);
}

std::string ComboBox::value() const { return from_qt(currentText(), LineEnds::Verbatim); }

void ComboBox::set_value(std::string_view value) {
  // An absent text gives index -1, which clears the choice; an editable box then still receives
  // the text itself.
  setCurrentIndex(findText(to_qt(value, LineEnds::Verbatim)));
  if (auto* box = dynamic_cast<LineBox*>(lineEdit())) box->set_value(value);
}

OptionGroup::OptionGroup(const char* name, const std::vector<std::string>& captions, Action on_choose,
                         Qt::Orientation orientation)
    : buttons_(new QButtonGroup(this)) {
  setObjectName(name);
  auto* box = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
  box->setContentsMargins({});
  for (int choice = 0; choice < std::ssize(captions); ++choice) {
    auto* button = new QRadioButton(to_qt_caption(captions[choice]));
    button->setObjectName(QStringLiteral("Option%1").arg(choice + 1));
    // The id is the choice, so checkedId can serve as value: Option1 has id 0.
    buttons_->addButton(button, choice);
    box->addWidget(button);
  }
  set_value(0);
  on_signal(buttons_, &QButtonGroup::idClicked, std::move(on_choose));
}

// For -1, option returns null, which matches no button, so all end up unchecked.
void OptionGroup::set_value(int choice) {
  // An exclusive group would not let its last button go.
  buttons_->setExclusive(false);
  for (QAbstractButton* button : buttons_->buttons()) button->setChecked(button == option(choice));
  buttons_->setExclusive(true);
}

}  // namespace quarn
