/*
 * Carries a statement from the boxes of a dialog back to the script editor and links those boxes
 * to the expression builder. OK resolves the boxes and calls the derived confirm, which ends in
 * makeabcabc or write_one_line; both format the text and pass it through finish. A derived dialog
 * that uses makeabcabc must first have called make_remark_box, because the remark is read from
 * that box.
 */
#include "ui/scripts/dialogs/statement_dialog.h"

#include "scripts/editing/script_texts.h"
#include "scripts/format/blocks.h"
#include "ui/core/file_dialogs.h"
#include "ui/definitions/expression_builder.h"

namespace quarn {
namespace {

constexpr std::size_t kRemarkLimit = 255;

bool needs_source(BuilderMode mode) { return mode != BuilderMode::RecordSet && mode != BuilderMode::RecordSetOrField; }

}  // namespace

TextBox* with_enter(TextBox* box, Action action) {
  replace_enter(box, std::move(action));
  return box;
}

void press_on_double_click(TextBox* box, QPushButton* button) {
  // A text box receives its mouse events on the viewport. The click is put off so that what the
  // button opens does not run inside the handling of the double click.
  intercept_event(box->viewport(), QEvent::MouseButtonDblClick, [button](QEvent&) {
    run_later(button, [button] { button->click(); });
    return true;
  });
}

// tables_ is built from setting_, not from the moved parameter, so setting_ must stay declared
// before it.
StatementDialog::StatementDialog(StatementSetting setting, std::string_view caption)
    : Dialog("MAKEPROGRAMFM1", caption),
      setting_(std::move(setting)),
      tables_(setting_.shell.engine, setting_.macrodim) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// Tidies here as well, since a click on OK does not take the focus and the remark box may not have
// been left.
void StatementDialog::makeabcabc(const KeyedStatement& statement) {
  tidy_remark();
  finish(block_text(context().host, setting_.macrodim, {remark_->value(), statement}));
}

// Uses the remark that came with the setting, as no remark box is needed on this path.
void StatementDialog::write_one_line(StatementKind kind, const std::string& argument, std::string_view appended) {
  if (argument.empty()) return accept();
  finish(block_text({kind, setting_.remark, argument}).append(appended));
}

void StatementDialog::finish(const std::string& text) {
  setting_.write(text);
  accept();
}

LineBox* StatementDialog::make_remark_box(Remark remark) {
  remark_kind_ = remark;
  remark_ = new LineBox("remark", setting_.remark, remark == Remark::Tidied ? kRemarkLimit : TextInput::kNoLimit);
  on_leave(remark_, this, [this] { tidy_remark(); });
  return remark_;
}

void StatementDialog::tidy_remark() {
  if (remark_kind_ == Remark::Tidied) remark_->set_value(removelastsemicolon(remark_->value()));
}

QLayout* StatementDialog::make_buttons(std::string_view ok, std::string_view cancel, QPushButton* between) {
  QPushButton* ok_button = make_button("ok", ok, [this] {
    // A box that still has the focus has not been resolved by leaving it, so this happens before
    // confirm.
    resolve_boxes();
    confirm();
  });
  QPushButton* cancel_button = make_button("cancel", cancel, [this] { reject(); });
  // A click that took the focus could be lost to a message about the box that it leaves.
  for (QPushButton* button : {ok_button, cancel_button}) button->setFocusPolicy(Qt::TabFocus);
  if (between) return hbox({kStretch, ok_button, between, cancel_button});
  return hbox({kStretch, ok_button, cancel_button});
}

std::optional<std::string> StatementDialog::build(BuilderRequest request) {
  // Copied because request is moved away below.
  const BuilderMode mode = request.mode;
  if (needs_source(mode) && !request.source) return std::nullopt;
  const BuilderResult result = jljtj(shell(), std::move(request));
  if (result.closed()) return std::nullopt;
  return std::string(trim(result.text));
}

// The box's text replaces any text in the request. True means that the builder returned a text,
// even an empty or unchanged one.
bool StatementDialog::build_into(TextInput& box, BuilderRequest request) {
  request.text = box.trimmed();
  const std::optional<std::string> text = build(std::move(request));
  if (text) box.set_value(*text);
  return text.has_value();
}

bool StatementDialog::builder_is_open(std::string_view message) {
  if (formulavar()) show_message(message);
  return formulavar() != nullptr;
}

// Cancelling gives an empty path and leaves the box alone.
void StatementDialog::choose_output(TextInput& box, std::string_view title) {
  const std::string filter = "数据表(*.dbf):*.dbf;电子表格(*.xls):*.xls;文本文件(*.txt):*.txt"_gbk;
  const Path file = predirgetfile(context(), filter, title, FileUse::Save);
  if (!file.empty()) box.set_value(file.text());
}

}  // namespace quarn
