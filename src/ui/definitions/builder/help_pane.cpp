/*
 * Lists help rows and explains the current one in a separate label, whose text is split into pages
 * that a click on the label turns. A click, or a key that moves the current row, explains the row;
 * a double click hands it to the insert listener. The row at kTableFileRow is special: choosing it
 * offers table files instead.
 */
#include "ui/definitions/builder/help_pane.h"

#include "engine/functions/help_list.h"
#include "ui/widgets/widgets.h"

namespace quarn {

HelpPane::HelpPane(std::vector<HelpRow> rows, Listeners listeners)
    : ListBox("List1"), bb1_(std::move(rows)), listeners_(std::move(listeners)), label_(make_note("Label1", "")) {
  // Row numbers index bb1_ directly, so the rows passed in must have the table file entry at
  // kTableFileRow.
  set_rows(static_cast<int>(bb1_.size()), [this](int row) { return bb1_[row].entry + bb1_[row].caption; });
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  on_click([this] { explain_current(); });
  on_double_click([this] { insert_current(); });

  // Its height is fixed, so that a longer text does not move the lists under the mouse.
  constexpr int kLabelLines = 4;
  label_->setFixedHeight(kLabelLines * label_->fontMetrics().lineSpacing());
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  on_event(label_, QEvent::MouseButtonRelease, [this] {
    pages_.thislabelclick();
    show_page();
  });
  say(set_operator_help());
}

void HelpPane::say(std::string_view text) {
  pages_ = HelpPages(text, "点击此处继续学习"_gbk);
  show_page();
}

void HelpPane::show_page() {
  set_caption(label_, pages_.caption());
  set_tip(label_, pages_.tool_tip());
}

void HelpPane::keyPressEvent(QKeyEvent* event) {
  const int before = current();
  ListBox::keyPressEvent(event);
  // Keys that leave the row unchanged do not explain it again, which would set the label back to
  // the first page and offer the table files anew.
  if (current() != before) guarded([this] { explain_current(); });
}

void HelpPane::explain_current() {
  constexpr int kTipLength = 50;
  const HelpRow& row = bb1_.at(current());
  say(row.help.empty() ? set_operator_help() : row.help);
  setToolTip(row.help.empty() ? QString() : to_qt(row.entry).left(kTipLength));
  if (current() == kTableFileRow) listeners_.offer_table_files();
}

void HelpPane::insert_current() {
  const HelpRow& row = bb1_.at(current());
  if (row.entry == other_functions_signature()) {
    show_message("请参阅相关资料并手动输入"_gbk);
  } else if (current() != kTableFileRow) {
    listeners_.insert(row);
  }
}

}  // namespace quarn
