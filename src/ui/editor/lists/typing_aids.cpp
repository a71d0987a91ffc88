/*
 * Offers drop-down lists for the grid's cells and the search box, and turns what is picked into
 * cell or row content. In a name column that the source record set serves, keys, edits and leaving
 * the cell lead to find_names; the outcome either fills the row through take_element or is offered
 * in the list. Elsewhere Alt+Up and Alt+Down open a list of values, whose pick is entered as text.
 * One DropDownList serves the cells and the search box alike, and the DropDownClient given at each
 * opening decides what a pick or an escape does.
 */
#include "ui/editor/lists/typing_aids.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/settings/settings.h"
#include "editops/row_search.h"
#include "editor/input/protection.h"
#include "editor/lists/name_source.h"
#include "editor/lists/quick_lists.h"
#include "editor/row_insertion.h"
#include "editor/view_export.h"
#include "platform/text/chars.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/editor_window.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

std::string quick_list_prompt() {
  return "格式:字段A=表达式A,*字段B=*表达式2,...。表达式可为“字符串列表("_gbk + '"' + "值1,值2,.."_gbk + '"' +
         ")”或与记录集相关的字段表达式,字段x前加“*”表示输入限制,表达式前加“*”表示动态生成。弹出快捷键Alt+↑/↓"_gbk;
}

// The column's position in the document is mapped to its field in the table first, since the two
// numberings need not agree.
bool is_memo_column(const Document& document, std::size_t column) {
  return document.table().field(document.column(column).field).is_memo();
}

}  // namespace

TypingAids::TypingAids(EditorWindow& window)
    : window_(window), document_(window.document()), list_(new DropDownList(window)) {
  const Action drop_down = [this] { ctrljpoplist(); };
  window.add_keys({{"Alt+Up", drop_down, KeyScope::Grid, false}, {"Alt+Down", drop_down, KeyScope::Grid, false}});
  // Gives the list its font and colour before it can be opened for the first time.
  look_changed();
}

void TypingAids::inputmissle() {
  window_.shell().windows.minicomputepointer();
  const BuilderResult result = jljtj(window_.shell(), {.mode = BuilderMode::Formulas,
                                                       .text = document_.accessory.misslestr,
                                                       .source = document_.visible_records(),
                                                       .caption = quick_list_prompt(),
                                                       .quick_input = true});
  // A dialog that was closed leaves the definitions alone; any other result replaces them, empty
  // text included.
  if (!result.closed()) define_quick_lists(document_, result.text);
}

void TypingAids::configsourcerecord() {
  const BuilderResult result =
      jljtj(window_.shell(), {.text = document_.accessory.editfromdbf, .caption = "请输入源记录集"_gbk});
  if (!result.closed()) document_.attachment<NameSource>().configsourcerecord(result.text, result.table);
}

bool TypingAids::createeditdmlist() {
  const Cell cell = document_.current();
  TextInput& box = window_.grid().activetext();
  // Tested before the memo case, so the caret of a read-only memo stays where it is.
  if (box.is_read_only() || is_element_name_column(document_, cell.column)) return false;
  if (is_memo_column(document_, cell.column)) {
    box.set_caret(0);
    return false;
  }
  const SharedChoices choices = choices_for_cell(document_, cell.column);
  if (!choices) return false;
  // So that Enter, which leaves a cell, keeps its value.
  DropDownRows rows(choices, EmptinessRows::Without);
  const Column& cells = document_.table().column(document_.column(cell.column).field);
  const std::optional<Row> own = entry_keeping(*choices, cells, cell.record);
  // show_entry is asked here because rows is moved away in the next statement. Without an entry
  // for the cell's present value, no row is preselected.
  const std::optional<std::size_t> current = own ? std::optional(rows.show_entry(*own)) : std::nullopt;
  list_->open(std::move(rows), {.box = &window_.grid(), .pick = [this](const DropDownRow& row) { take_value(row); }},
              cell_place(), current);
  return true;
}

void TypingAids::show_search_values(std::size_t column, DropDownClient client) {
  const bool has_list = document_.column(column).bound() && !is_memo_column(document_, column) &&
                        !is_element_name_column(document_, column);
  const SharedChoices choices = has_list ? choices_for_search(document_, column) : nullptr;
  if (!choices) return;
  // Must come before the opening: client is moved into open, and its box is needed to find the
  // place.
  const QRect place = place_of(*client.box);
  list_->open({choices, EmptinessRows::With}, std::move(client), place);
  list_->setFocus();
}

void TypingAids::show_search_names(std::string_view typed, DropDownClient client) {
  NameMatches matches = find_names(document_.context(), document_.attachment<NameSource>().xmdmdbfedit(), typed);
  const QRect place = place_of(*client.box);
  // Without a match nothing is opened and the client is not called.
  if (!matches.records.empty()) offer_names(std::move(matches), std::move(client), place);
}

void TypingAids::opening() {
  // The stored source is loaded before the quick-input lists are applied.
  document_.attachment<NameSource>().load_stored();
  if (!is_blank(document_.accessory.misslestr)) apply_quick_lists(document_, savetodbf(document_));
}

void TypingAids::look_changed() {
  list_->setFont(window_.grid().look().font);
  set_background(list_, colour_from_number(document_.context().settings.jbxx_backcolor1));
}

void TypingAids::current_cell_changed() { list_->hide(); }

bool TypingAids::key_pressed(const QKeyEvent& key) {
  // Noted for every key, so that cell_text_edited can tell an erasure from typing, and an erasing
  // key that changed nothing does not affect a later edit.
  erasing_ = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
  if (key.key() == Qt::Key_Escape && list_->isVisible()) {
    list_->escape();
    return true;
  }
  return is_enter_key(key) && looks_up_names() && look_up_entered_name();
}

void TypingAids::cell_text_edited() {
  list_->hide();
  // The exchange stands first so that the flag is cleared whichever condition ends the method.
  // Erasing back to the length of a code therefore starts no lookup, while the next typed
  // character may.
  if (std::exchange(erasing_, false) || document_.accessory.preventtriggedinputbasic || !looks_up_names()) return;
  const std::string typed = window_.grid().activetext().text_before_caret();
  // The lookup starts at exactly the length of a code, counted in bytes: with a length of 4,
  // "0012" starts it, while "001" and "00123" do not.
  if (!typed.empty() && typed.size() == name_code_length(document_.context().settings)) showxmdmlist(typed);
}

void TypingAids::ctrljpoplist() {
  // A list that is already open only receives the focus; it is not built again.
  if (list_->isVisible() || createeditdmlist()) list_->setFocus();
}

// In a cell that has just been entered the whole name is selected, and Enter moves on as anywhere else.
bool TypingAids::look_up_entered_name() {
  const TextInput& box = window_.grid().activetext();
  const std::string text = box.value();
  if (is_blank(text)) {
    // An emptied name clears the element too, by way of kNoRow, and Enter still moves on.
    showxmdmlist("");
    return false;
  }
  // Only what stands before the selection is looked up: in "0012ab" with the caret after the 2,
  // that is "0012".
  const std::size_t caret = box.selection().start;
  if (caret > 0) showxmdmlist(trim(std::string_view(text).substr(0, caret)));
  return caret > 0;
}

void TypingAids::showxmdmlist(std::string_view typed) {
  if (is_blank(typed)) return take_element(kNoRow);
  NameMatches matches = find_names(document_.context(), document_.attachment<NameSource>().xmdmdbfeditfrom(), typed);
  if (matches.records.empty()) {
    // Over an empty value the typed text stays in the box, so the user can go on correcting it.
    if (!document_.value(document_.current()).empty()) restore_cell();
    return;
  }
  offer_names(std::move(matches), element_picker(), cell_place());
}

TypedTextUse TypingAids::typed_text_leaving(std::string_view text) {
  if (is_blank(text)) return TypedTextUse::Enter;
  switch (document_.attachment<NameSource>().typing_in(document_.current().column)) {
    case NameTyping::Free:
      return TypedTextUse::Enter;
    case NameTyping::Unkeyed:
      tell_of_unkeyed_name(document_, text);
      return TypedTextUse::Enter;
    case NameTyping::FromSource:
      break;
  }
  NameMatches matches = find_names(document_.context(), document_.attachment<NameSource>().xmdmdbfeditfrom(), trim(text));
  if (matches.records.empty()) {
    restore_cell();
    return TypedTextUse::Held;
  }
  // A single match is taken here whatever onlyonethennotlist says, since the cell is being left.
  // The picker is bypassed, so autodownarrowafterinput does not move the cursor as well.
  if (matches.records.size() == 1) {
    take_element(matches.records.front());
    return TypedTextUse::Taken;
  }
  // In the window that the user has gone to, the list would wait unseen. What is typed stays in the cell, and the next
  // move or commit offers the names.
  if (!window_.isAncestorOf(QApplication::focusWidget())) return TypedTextUse::Held;
  list_->open(DropDownRows(std::move(matches)), element_picker(), cell_place());
  list_->setFocus();
  return TypedTextUse::Held;
}

void TypingAids::offer_names(NameMatches matches, DropDownClient client, const QRect& place) {
  // The count is read before matches is moved into rows. Both callers have already turned away an
  // empty result.
  const bool needs_no_list = matches.records.size() == 1 && document_.accessory.onlyonethennotlist;
  DropDownRows rows(std::move(matches));
  if (needs_no_list) return client.pick(rows.selectxm().front());
  list_->open(std::move(rows), std::move(client), place);
  list_->setFocus();
}

DropDownClient TypingAids::element_picker() {
  const auto pick = [this](const DropDownRow& row) {
    take_element(row.record);
    // The move comes last, because take_element fills whichever row is current.
    if (document_.accessory.autodownarrowafterinput) window_.grid().move_by(MoveKey::Down);
  };
  return {.box = &window_.grid(), .pick = pick, .escaped = [this] { restore_cell(); }};
}

bool TypingAids::looks_up_names() const {
  return document_.attachment<NameSource>().serves(document_.current().column) &&
         !window_.grid().activetext().is_read_only();
}

void TypingAids::take_element(Row record) {
  // The typed code is discarded first, so that it does not linger in the box over the values
  // gathered from the source.
  restore_cell();
  thengather(document_, document_.attachment<NameSource>().editfromdbf().value(), record);
  TextInput& box = window_.grid().activetext();
  // With everything selected the selection starts at 0, which look_up_entered_name takes as
  // nothing to look up, so the next Enter leaves the cell.
  box.select({0, box.value().size()});
}

// By its text, since the list may be of another type than the column.
void TypingAids::take_value(const DropDownRow& row) {
  window_.grid().drop_typed_text();
  enter_text(document_, row.text, InputSource::List);
}

void TypingAids::restore_cell() {
  window_.grid().drop_typed_text();
  cancel_edit(document_);
}

QRect TypingAids::cell_place() const {
  DataGrid& grid = window_.grid();
  // Scrolling comes first, since it can change the area that is read next. That area is in the
  // grid's coordinates and is shifted to the window's: a cell at (100, 40) in a grid placed at (0,
  // 60) gives (100, 100).
  grid.scroll_to_current();
  return grid.current_cell_area().translated(grid.mapTo(&window_, QPoint()));
}

QRect TypingAids::place_of(const QWidget& box) const { return {box.mapTo(&window_, QPoint()), box.size()}; }

}  // namespace quarn
