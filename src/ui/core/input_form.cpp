/*
 * Runs one dialog class in two layouts, a single line or a block of text. The constructor builds
 * both boxes and the buttons, lay_out hides what the request does not need, and set_up_line or
 * set_up_text finishes the chosen one; box() gives the shared code whichever is in use. inputform
 * runs the dialog modally and returns its value, while the floating text and the modeless notepad
 * stay open after the call. Finding works in steps: charstring_ holds the command, and stepping_
 * tells whether the next press asks for a new one or goes on with it.
 */
#include "ui/core/input_form.h"

#include <algorithm>

#include "core/find_command.h"
#include "core/settings/settings.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/template_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestLine = 254;
constexpr int kLeastWidth = 500;
constexpr QSize kTextSize(680, 380);

// As high as its text, up to a few lines.
TextBox* make_explanation(std::string_view text) {
  constexpr int kWrapWidth = 70;
  constexpr int kMostLines = 9;
  auto* pane = new TextBox("Edit2", text);
  pane->set_read_only();
  pane->setFocusPolicy(Qt::ClickFocus);
  set_background(pane, pane->palette().window().color());
  int lines = 0;
  // Estimates the wrapping from the byte length: a line of 150 bytes counts as 1 + 150 / 70 = 3
  // lines, an empty one as 1.
  for (const std::string_view line : split_lines(text)) lines += 1 + static_cast<int>(line.size()) / kWrapWidth;
  pane->setFixedHeight((std::min(lines, kMostLines) + 1) * pane->fontMetrics().lineSpacing());
  return pane;
}

}  // namespace

InputForm::InputForm(Shell& shell, const InputRequest& request)
    : Dialog("THISINPUTFORM", request.title.empty() ? "文本"_gbk : request.title),
      shell_(shell),
      single_line_(request.shape == InputShape::Line),
      range_(request.range),
      line_(new LineBox("Text1", {}, kLongestLine)),
      text_(new TextBox("Edit1")),
      ok_(make_button("Command1", request.ok_caption.empty() ? "确认"_gbk : request.ok_caption, [this] { accept(); })),
      cancel_(make_button("Command2", "取消"_gbk, [this] { reject(); })),
      find_(make_button("Command3", "查找/替换"_gbk, [this] { find_or_replace(); })) {
  // Never minimised; the text form alone can be maximised.
  set_title_buttons(*this, Qt::WindowCloseButtonHint);
  box().set_value(is_blank(request.value) ? "" : request.value);
  set_popup(
      box().widget(), [this] { return popup_entries(); }, "thecopycut");
  lay_out(request);
  if (single_line_) {
    set_up_line(request);
  } else {
    set_up_text(request);
  }
  if (request.position) move(*request.position);
  box().widget()->setFocus();
}

void InputForm::lay_out(const InputRequest& request) {
  QBoxLayout* buttons = single_line_ ? hbox({ok_, cancel_, find_}) : vbox({ok_, cancel_, find_, kStretch});
  setLayout(vbox({grow(hbox({grow(line_), grow(text_), buttons}))}));
  if (!request.explanation.empty()) layout()->addWidget(make_explanation(request.explanation));
  (single_line_ ? static_cast<QWidget*>(text_) : line_)->hide();
  if (request.ok_caption.empty()) cancel_->hide();
  if (request.ok_caption.empty() || single_line_) find_->hide();
  setMinimumWidth(kLeastWidth);
}

void InputForm::set_up_line(const InputRequest& request) {
  // The mask's length is the limit and its first character decides the alphabet: "999" admits
  // three bytes of digits and signs, so "-12" fits and "-123" does not.
  if (!request.mask.empty()) line_->set_byte_limit(request.mask.size());
  if (request.mask.starts_with('9')) line_->set_alphabet("0123456789+-");
  if (range_) {
    line_->selectAll();
    on_event(line_, QEvent::FocusOut, [this] { bring_into_range(); });
  }
  ok_->setDefault(true);
  // The title is often the whole question, so it must not be cut off.
  constexpr int kTitleBarButtons = 160;
  const int title_width = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarButtons;
  set_initial_size(std::max({request.width, kLeastWidth, title_width}), sizeHint().height());
  // Freezes the height just set, so that the user can change the width alone.
  setFixedHeight(height());
}

void InputForm::set_up_text(const InputRequest& request) {
  text_->set_read_only(request.shape == InputShape::ReadOnlyText);
  text_->setTabChangesFocus(!request.types_tabs);
  set_font_size(text_, shell_.context.settings.jb_inputformfontsize);
  add_hot_key(this, "Ctrl+F", [this] { inputformlookfor(); });
  // Stepping hides OK, so it must end once the focus leaves the find button, or the form could not
  // be confirmed.
  on_event(find_, QEvent::FocusOut, [this] { set_stepping(false); });
  // The find button must stay under the mouse while OK is hidden.
  QSizePolicy keeping_place = ok_->sizePolicy();
  keeping_place.setRetainSizeWhenHidden(true);
  ok_->setSizePolicy(keeping_place);
  add_maximize_button();
  set_initial_size(request.width > 0 ? request.width : kTextSize.width(),
                   request.height > 0 ? request.height : kTextSize.height());
}

TextInput& InputForm::box() const { return single_line_ ? static_cast<TextInput&>(*line_) : *text_; }

std::string InputForm::value() const { return std::string(trim_right(box().value())); }

void InputForm::set_box_font_size(int points) { set_font_size(box().widget(), points); }

void InputForm::accept() {
  // Enter can press the default button while the focus stays in the line, so the number may not
  // have been corrected by the focus handler yet.
  bring_into_range();
  Dialog::accept();
}

void InputForm::bring_into_range() {
  if (!range_) return;
  const std::int64_t number = Decimal::parse_prefix(line_->value()).to_int();
  // With a range of 1 to 10, "25" becomes "10". The comparison is made in 64 bits, so 3000000000
  // ends at the upper bound instead of wrapping round in an int. lowest must not exceed highest,
  // as std::clamp requires.
  line_->set_value(std::to_string(std::clamp<std::int64_t>(number, range_->lowest, range_->highest)));
}

// Reads the selection and the write state when the entries are built. The actions refer to the box
// and to the calculator service, not to locals of this call, so they may run after it returns.
// Without a calculator service its entry is disabled.
MenuEntries InputForm::popup_entries() {
  TextInput& target = box();
  const bool selected = target.has_selection();
  const bool writable = !target.is_read_only();
  const auto& calculate = shell_.services.docomputenumber;
  return {
      {"复制 "_gbk, [&] { target.copy_selection(); }, selected},
      {"复制发送至计算器 "_gbk, [&] { calculate(target.selected_text()); }, selected && calculate},
      {.caption = "剪切"_gbk, .action = [&] { target.cutseltext(); }, .enabled = selected, .shown = writable},
      {.caption = "粘贴"_gbk,
       .action = [&] { target.paste_clipboard(); },
       .enabled = clipboard_has_text(),
       .shown = writable},
      menu_separator(),
      {.caption = "打开选定文本字串所示文件(目录/记录集)"_gbk,
       .action = [this] { openafile22(shell_, text_->selected_text()); },
       .enabled = selected,
       .shown = !single_line_ && !isModal()},
      {.caption = "录入一个文件名"_gbk,
       .action = [this] { inputafile(); },
       .enabled = writable,
       .shown = !single_line_},
      popupbarjbxxkeymacro(shell_.context, target),
  };
}

void InputForm::inputafile() {
  std::vector<std::string> names;
  for (const Path& file : get_file_names(shell_.context, "所有文件(*.*):*.*"_gbk, "打开"_gbk)) {
    names.push_back(file.text());
  }
  if (names.empty()) return;
  // Read before the replacement, which moves the caret; afterwards the caret returns to the front
  // of the inserted names.
  const std::size_t start = text_->selection().start;
  text_->replace_selection(join(names, kCrLf));
  text_->set_caret(start);
}

void InputForm::inputformlookfor() {
  if (find_->isHidden()) return;
  // The button needs the focus before the click: stepping ends when it loses the focus, and
  // without having it OK could stay hidden.
  find_->setFocus();
  find_->click();
}

bool InputForm::ask_find_command() {
  const std::string selected = text_->selected_text();
  // A selection takes the place of the last command as the proposal, cut to what the line box
  // accepts.
  if (!selected.empty()) charstring_ = cut(selected, kLongestLine);
  const auto command = inputform(
      shell_, {.title = "输入要查的字串内容，若需逐个替换请在其后录入“/=/替换字符”，全部替换则录入“/==/替换字符”"_gbk,
               .value = charstring_,
               .shape = InputShape::Line,
               .ok_caption = "确认"_gbk,
               .position = QPoint(mapToGlobal(QPoint()).x(), find_->mapToGlobal(find_->rect().bottomLeft()).y() + 10)});
  if (!command) return false;
  charstring_ = *command;
  // When the selection already is the search text, the caret stays, so a single replacement starts
  // with that very match. Otherwise the search starts from the top.
  if (!equal_ignoring_case(selected, FindCommand::parse(charstring_).search)) text_->set_caret(0);
  return true;
}

// Each press does one step. For "a b a" and the command "a/=/x", the first press selects the first
// a, the second replaces it and selects the other, and the third replaces that one, finds nothing
// more, ends the stepping and says so.
void InputForm::find_or_replace() {
  if (!stepping_ && !ask_find_command()) return;
  const FindCommand command = FindCommand::parse(charstring_);
  // A read-only text can only be searched, so a replacement typed for it is ignored.
  const auto kind = text_->is_read_only() ? FindCommand::Kind::Find : command.kind;
  if (command.search.empty()) return;

  if (kind == FindCommand::Kind::ReplaceAll) {
    text_->edit_value(replace_all(text_->value(), command.search, command.replacement, Case::Ignore));
    return;
  }
  // Replaces nothing but a match that is selected already; without one, this press just goes to
  // the next match, which the user can then look at.
  if (kind == FindCommand::Kind::ReplaceOne && equal_ignoring_case(text_->selected_text(), command.search)) {
    text_->replace_selection(command.replacement);
  }
  set_stepping(text_->select_next(command.search));
  if (!stepping_) show_message("未发现字串:"_gbk + upper(command.search));
}

void InputForm::set_stepping(bool stepping) {
  stepping_ = stepping;
  set_caption(find_, stepping ? "再查找/替换"_gbk : "查找/替换"_gbk);
  ok_->setHidden(stepping);
}

std::optional<std::string> inputform(Shell& shell, const InputRequest& request) {
  shell.windows.minicomputepointer();
  InputForm form(shell, request);
  // The form is local, so its value is copied out here. nullopt keeps Cancel apart from a text
  // that was confirmed empty.
  return form.run() ? std::optional(form.value()) : std::nullopt;
}

void show_long_text(Shell& shell, std::string_view title, std::string_view text, int height) {
  inputform(
      shell,
      {.title = std::string(title), .value = std::string(text), .shape = InputShape::ReadOnlyText, .height = height});
}

void show_floating_text(Shell& shell, std::string_view title, std::string_view text) {
  auto* form = new InputForm(shell, {.title = std::string(title), .value = std::string(text)});
  form->show_modeless();
}

void editnotepad(Shell& shell, NotepadMode mode) {
  if (shell.windows.tool(Tool::Notepad)) return show_message("便签文本已经打开!"_gbk);
  Context& context = shell.context;
  const auto store = [&context](std::string text) {
    // The setting changes before the save, so the new text stays in memory even when the file
    // cannot be written.
    context.settings.jb_notepad = std::move(text);
    if (!savepointermem(context)) show_message("便笺内容未能存入设置文件"_gbk, Icon::Warning);
  };
  // A main window 900 pixels high gives 700. One of 200 or less gives no positive height, and
  // set_up_text then falls back to kTextSize.
  const InputRequest request{.title = "打开便笺记录"_gbk,
                             .value = context.settings.jb_notepad,
                             .ok_caption = "确认"_gbk,
                             .height = shell.main_window.height() - 200};
  if (mode == NotepadMode::Modal) {
    if (const auto text = inputform(shell, request)) store(*text);
    return;
  }
  auto form = std::make_unique<InputForm>(shell, request);
  // Connected before the move below empties form. The handler refers to the form itself, which is
  // alive while it emits accepted, and so reads the text as it stands at OK.
  on_signal(form.get(), &QDialog::accepted, [store, &notepad = *form] { store(notepad.value()); });
  shell.windows.add_tool(std::move(form), Tool::Notepad);
}

}  // namespace quarn
