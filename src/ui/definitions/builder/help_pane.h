// The expression builder's help list, and the label that explains its rows.
#pragma once

#include <string_view>
#include <vector>

#include "definitions/builder/help_rows.h"
#include "engine/functions/help_pages.h"
#include "ui/widgets/list_box.h"

class QLabel;

namespace quarn {

class HelpPane : public ListBox {
 public:
  struct Listeners {
    Action offer_table_files;
    std::function<void(const HelpRow&)> insert;
  };

  HelpPane(std::vector<HelpRow> rows, Listeners listeners);

  // For the window to lay out.
  QLabel* label() const { return label_; }
  // Shows another text there, until the next row is chosen.
  void say(std::string_view text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void explain_current();
  void insert_current();
  void show_page();

  const std::vector<HelpRow> bb1_;
  Listeners listeners_;
  QLabel* label_;
  HelpPages pages_;
};

}  // namespace quarn
