// The small list (excellist) that offers a workbook's sheet names beside an output-name box.
#pragma once

#include <string>
#include <vector>

#include "ui/widgets/list_box.h"
#include "ui/widgets/text_input.h"

namespace quarn {

// It floats over the target's window, in no layout. A click puts a name into the target; losing the focus hides it.
class SheetList : public ListBox {
 public:
  enum class Place { Below, Above };

  // target must already be in its window.
  SheetList(TextInput& target, Place place, int height = 70);

  // The first item is a heading, and so is any that ends in ":".
  void offer(std::vector<std::string> items);

 private:
  void insert_current();

  TextInput& target_;
  Place place_;
};

}  // namespace quarn
