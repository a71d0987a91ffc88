// Controls that choose one of a few GBK texts. Choices count from 0, and -1 is none.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/guard.h"

namespace quarn {

class LineBox;

// A drop-down list.
class ComboBox : public QComboBox {
 public:
  // on_choose runs when the user, not the program, picks an item.
  explicit ComboBox(const char* name, const std::vector<std::string>& items = {}, Action on_choose = {});

  // Lets the user type any text too, into the box that is returned.
  LineBox* make_editable();
  // Keeps the typed text, or else the chosen item when it is still there.
  void set_items(const std::vector<std::string>& items);
  // The typed text, or else the chosen item.
  std::string value() const;
  // A list that is not editable and lacks the text is left without a choice.
  void set_value(std::string_view value);
};

// A row or column of radio buttons, named Option1, Option2, …, of which the first starts chosen.
class OptionGroup : public QWidget {
 public:
  // on_choose runs when the user, not the program, picks an option.
  OptionGroup(const char* name, const std::vector<std::string>& captions, Action on_choose = {},
              Qt::Orientation orientation = Qt::Horizontal);

  int value() const { return buttons_->checkedId(); }
  void set_value(int choice);
  QAbstractButton* option(int choice) const { return buttons_->button(choice); }

 private:
  QButtonGroup* buttons_;
};

}  // namespace quarn
