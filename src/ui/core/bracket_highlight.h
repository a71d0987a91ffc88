// Shows, by selecting it, the group in parentheses or record-set brackets that ends at the caret.
#pragma once

#include <QObject>
#include <QPalette>
#include <functional>

#include "core/bracket_group.h"

namespace quarn {

class TextBox;

// Owned by its box. The highlight goes before a key or a mouse press is handled, so typing never replaces the group.
class BracketHighlight : public QObject {
 public:
  enum class Trigger { Typing, Click };
  using OnShow = std::function<void(const BracketGroup&)>;

  BracketHighlight(TextBox* box, Trigger trigger, OnShow on_show = {});

  // Highlights the group that ends at the caret, if there is one and nothing is selected.
  void edit1markselectedp();
  // Removes the highlight, which leaves the caret where it was. Call it before inserting text into the box.
  void edit1resetselectedparameter();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void restore_colours();

  TextBox* box_;
  OnShow on_show_;
  bool justparenthesis_ = false;  // a highlight is shown
  std::size_t justselstart_ = 0;  // the caret's position before it
};

}  // namespace quarn
