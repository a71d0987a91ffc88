/*
 * Keeps a multi-selection list of rows together with a flag saying that several are selected and
 * await confirmation. Clicks and selection signals derive the flag from the number of selected
 * rows, while typed letters select the rows whose codes contain them and then drop the flag. The
 * flag is set in set_multiple, which also updates the tip and notifies the owner.
 */
#include "ui/definitions/builder/context_list.h"

#include "definitions/builder/context_row.h"
#include "platform/text/chars.h"
#include "ui/widgets/widgets.h"

namespace quarn {

ContextList::ContextList(Action multiple_changed) : ListBox("List3"), multiple_changed_(std::move(multiple_changed)) {
  allow_multiple_selection();
  on_event(this, QEvent::FocusIn, [this] { letters_.clear(); });
  on_signal(selectionModel(), &QItemSelectionModel::selectionChanged, [this] { follow_selection(); });
  on_click([this] {
    letters_.clear();
    follow_selection();
    if (!is_multiple()) set_tip(this, row_tool_tip(current_item()));
  });
}

void ContextList::show_rows(const std::vector<std::string>& rows) {
  if (rows == rows_) return;
  rows_ = rows;
  set_items(rows);
  forget_multiple();
}

void ContextList::point_out(std::string_view text) {
  constexpr int kRowsAbove = 3;
  const int row = static_cast<int>(std::ranges::find(rows_, text) - rows_.begin());
  // A text that is not found gives the end index, which equals count() because the list shows
  // exactly rows_.
  if (row == count()) return;
  set_current(row);
  scrollTo(model()->index(std::max(0, row - kRowsAbove), 0), PositionAtTop);
}

void ContextList::mark(const std::vector<int>& rows) {
  select_rows(rows);
  // If type-ahead had already selected these rows, the selection may not change and no signal may
  // come, so the flag is set here.
  follow_selection();
}

std::vector<std::string> ContextList::selected_texts() const {
  std::vector<std::string> texts;
  for (const int row : selected_rows()) texts.push_back(item(row));
  return texts;
}

void ContextList::set_multiple(bool multiple) {
  clicklist3multiselect_ = multiple;
  set_tip(this, multiple ? "可按住CTRL键+左键点击个别选择项。"_gbk : "");
  multiple_changed_();
}

void ContextList::keyPressEvent(QKeyEvent* event) {
  if (const auto letter = type_ahead_letter(event->text().toStdString())) {
    type_ahead(*letter);
  } else {
    ListBox::keyPressEvent(event);
  }
}

void ContextList::type_ahead(char letter) {
  letters_ += letter;
  const std::vector<std::string> codes = list3pycreate(rows_);
  std::vector<int> matches;
  for (int row = 0; row < count(); ++row) {
    if (contains(codes[row], letters_)) matches.push_back(row);
  }
  if (!matches.empty()) set_current(matches.front());
  select_rows(matches);
  // Must come last: select_rows can raise the flag through the selection signal when several rows
  // match.
  forget_multiple();
}

}  // namespace quarn
