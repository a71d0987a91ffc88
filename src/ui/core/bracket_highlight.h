// Shows, by selecting it, the group in parentheses or record-set brackets that ends at the caret.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "core/bracket_group.h"
#include "ui/widgets/text_input.h"

namespace quarn {

class TextBox;

// Owned by its box. The highlight goes before a key or a mouse press is handled, and with the focus, so that nothing
// ever replaces the group.
class BracketHighlight : public QObject {
 public:
  // With Owner the highlight is shown on request only, and stays when the focus goes, for a list to replace the group.
  enum class Trigger { Typing, Click, Owner };
  using OnShow = std::function<void(const BracketGroup&)>;

  BracketHighlight(TextBox* box, Trigger trigger, OnShow on_show = {});

  // Highlights the group that ends at the caret, if there is one and nothing is selected.
  void edit1markselectedp();
  // Removes the highlight, which leaves the caret where it was. Call it before inserting text into the box.
  void edit1resetselectedparameter();

 private:
  TextBox* box_;
  OnShow on_show_;
  std::optional<ByteRange> justparenthesis_;  // the group that is highlighted
};

}  // namespace quarn
