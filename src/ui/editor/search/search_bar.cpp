/*
 * Drives a search bar whose state lives in search_: the column, the text and the mode. Handlers
 * change search_ first and then call show_state, which copies it to the box, the options and the
 * button. The button runs a search or a filter and show_result moves the grid to the outcome. The
 * drop-down list belongs to TypingAids and is shared, so its selection is taken or cleared
 * whenever the column or the typed text changes.
 */
#include "ui/editor/search/search_bar.h"

#include <QMouseEvent>

#include "editops/search_column.h"
#include "editor/lists/name_source.h"
#include "platform/text/chars.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/lists/typing_aids.h"
#include "ui/editor/tree/tree_pane.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kMostCharacters = 255;
constexpr int kMargin = 2;

}  // namespace

SearchBar::SearchBar(EditorWindow& window)
    : window_(window), document_(window.document()), search_(document_), box_(new LineBox("SEARCHTEXT")) {
  auto* close = make_button("SEARCHCLOSE", "×"_gbk, [this] { findsomeone(); });
  close->setFixedWidth(close->sizeHint().height());
  button_ = with_tip(make_button("SEARCHCOMMAND", "搜索"_gbk, [this] { run(); }),
                     "若改变欲搜寻的字段，请点按表头处字段即可"_gbk);
  modes_ = new OptionGroup("Optiongroup1", {"向下"_gbk, "向上"_gbk, "过滤"_gbk}, [this] {
    // The options' positions are cast to SearchMode here and back in show_state, so their order
    // has to match its values.
    search_.set_mode(static_cast<SearchMode>(modes_->value()));
    show_state();
  });
  set_tip(modes_->option(static_cast<int>(SearchMode::Filter)), "可多选值过滤"_gbk);
  set_up_box();

  bar_ = make_panel("search_bar", hbox({close, button_, grow(box_), modes_}));
  bar_->layout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  window.add_top_bar(bar_);
  bar_->hide();
}

void SearchBar::findsomeone() {
  if (!bar_->isHidden()) {
    // Focus moves before the bar is hidden; otherwise Qt would choose where it goes.
    window_.grid().setFocus();
    bar_->hide();
    return;
  }
  search_.set_mode(SearchMode::Down);
  start_in(initial_search_column(document_));
  bar_->show();
  box_->setFocus();
}

bool SearchBar::switch_column(std::size_t column) {
  // An empty search column equals no number, so a bar that has lost its column accepts any bound
  // one.
  if (bar_->isHidden() || !document_.column(column).bound() || search_.searchcolumn() == column) return false;
  start_in(column);
  return true;
}

void SearchBar::columns_changed() {
  if (bar_->isHidden() || search_.searchcolumn() || document_.columns().empty()) return;
  // Runs only when the search has lost its column. If the current column is 7 and 5 are left, it
  // starts in column 4.
  start_in(std::min(document_.current().column, document_.columns().size() - 1));
}

void SearchBar::set_up_box() {
  box_->setMaxLength(kMostCharacters);
  box_->on_edit([this] { text_edited(); });
  for (const char* key : {"Alt+Up", "Alt+Down"}) add_hot_key(box_, key, [this] { offer_values(); });
  intercept_event(box_, QEvent::MouseButtonDblClick, [this](QEvent&) {
    offer_values();
    return true;
  });
  // Enter is swallowed here; other keys go on to the box.
  intercept_event(box_, QEvent::KeyPress, [this](QEvent& key) {
    if (is_enter_key(key)) enter_pressed();
    return is_enter_key(key);
  });
  on_event(box_, QEvent::FocusIn, [this] { list().hide(); });
  // One click selects the whole text, and the next places the caret.
  on_event(box_, QEvent::MouseButtonPress, [this] { pressed_on_selection_ = box_->has_selection(); });
  // The state at the press is needed because the click itself may clear the selection. A selection
  // made by dragging is left alone.
  on_event(box_, QEvent::MouseButtonRelease, [this] {
    if (!pressed_on_selection_ && !box_->has_selection()) box_->selectAll();
  });
}

void SearchBar::start_in(std::size_t column) {
  search_.start_in(column);
  // Row numbers remembered from the last filter refer to the values of the previous column.
  list1checkstr_.clear();
  list().take_selection();
  set_tip(box_, showsearchtexttooltiptext(document_, column));
  show_state();
}

void SearchBar::show_state() {
  // A text that is equal already is not written again, which leaves the caret alone while the user
  // types.
  if (box_->value() != search_.text()) box_->set_value(search_.text());
  modes_->set_value(static_cast<int>(search_.mode()));
  set_caption(button_, search_.caption());
  button_->setEnabled(search_.searchcolumn().has_value());
}

void SearchBar::text_edited() {
  // Compared before search_ takes the new text. From "abc" to "ab" counts as erasing, from "abc"
  // to "bc" does not, and erasing does not bring up the names.
  const bool erased = box_->value().size() < search_.text().size() && search_.text().starts_with(box_->value());
  search_.set_text(box_->value());
  // What is typed takes the place of the values that were selected in the list.
  list().take_selection();
  show_state();

  if (erased || document_.accessory.preventtriggedinputbasic || !searches_names()) return;
  const std::string typed = box_->text_before_caret();
  // The list comes up just when the typed text reaches the length of a name code; the first test
  // rules out an empty text if that length is 0.
  if (!typed.empty() && typed.size() == name_code_length(document_.context().settings)) {
    window_.feature<TypingAids>().show_search_names(typed, list_client());
  }
}

void SearchBar::enter_pressed() {
  const std::string typed(trim(box_->text_before_caret()));
  // A click on a disabled button does nothing, so Enter has no effect while there is no search
  // column.
  if (typed.empty() || !searches_names()) return button_->click();
  search_.set_mode(SearchMode::Down);
  search_.set_text(box_->value());
  show_state();
  window_.feature<TypingAids>().show_search_names(typed, list_client());
}

bool SearchBar::searches_names() const {
  const std::optional<std::size_t> column = search_.searchcolumn();
  return column && is_element_name_column(document_, *column);
}

void SearchBar::offer_values() {
  const std::optional<std::size_t> column = search_.searchcolumn();
  if (!column) return;
  DropDownClient client = list_client();
  const bool multiple = search_.mode() == SearchMode::Filter;
  // When filtering, a click marks a value instead of picking it, and marking values clears the
  // typed text they replace.
  if (multiple) {
    client.click_picks = false;
    client.selection_changed = [this] {
      search_.set_text("");
      show_state();
    };
  }
  window_.feature<TypingAids>().show_search_values(*column, std::move(client));
  // Marks the rows of the last filter again, so that it can be extended rather than rebuilt.
  if (multiple && list().isVisible() && !list1checkstr_.empty()) list().select_rows(list1checkstr_);
}

DropDownClient SearchBar::list_client() {
  const auto pick = [this](const DropDownRow& row) {
    search_.pick(row);
    show_state();
  };
  return {.box = box_, .pick = pick, .click_picks = true};
}

DropDownList& SearchBar::list() const { return window_.feature<TypingAids>().list(); }

void SearchBar::run() {
  window_.operate([this] {
    std::optional<SearchHit> hit;
    if (search_.mode() == SearchMode::Filter) {
      filter();
    } else {
      hit = search_.find_next();
    }
    show_result(hit);
  });
}

void SearchBar::filter() {
  // The row numbers have to be read before take_selection. With nothing chosen the remembered rows
  // stay, and the filter gets an empty list.
  std::vector<int> rows = list().selected_rows();
  const std::vector<DropDownRow> chosen = list().take_selection();
  if (!chosen.empty()) list1checkstr_ = std::move(rows);
  search_.filter(chosen);
}

void SearchBar::show_result(std::optional<SearchHit> hit) {
  show_state();
  window_.feature<TreePane>().reveal_current_row();
  const bool enters_column = !searches_names();
  // In a column of element names the current column is left as it is. Elsewhere value() relies on
  // the button being disabled while there is no search column.
  if (enters_column) document_.set_current({document_.current().record, search_.searchcolumn().value()});
  arrive_at_current_row(document_);
  DataGrid& grid = window_.grid();
  grid.scroll_to_current();
  grid.setFocus();
  // Comes last, once the cell is current and the grid has the focus, and marks the matched part of
  // its text.
  if (enters_column && hit && hit->length > 0) grid.activetext().select({hit->start, hit->length});
}

}  // namespace quarn
