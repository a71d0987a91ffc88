/*
 * Shows a running log in a read-only text box and sums the numbers that the user selects in it.
 * append collects text in pending_, and show_pending moves it to the box in one go, either when
 * the event loop next runs or at intervals during a busy run. Releasing the mouse passes the
 * selection to sum_, whose total then appears in a tip and in the pop-up menu.
 */
#include "ui/core/screen_log_window.h"

#include <QMouseEvent>
#include <QToolTip>

#include "core/settings/settings.h"
#include "platform/text/chars.h"
#include "ui/core/file_list_rename.h"
#include "ui/core/input_form.h"
#include "ui/core/open_dispatch.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

// A busy run shows its progress this often, without laying out and painting for every line.
constexpr int kRepaintIntervalMs = 100;

}  // namespace

ScreenLogWindow::ScreenLogWindow(Shell& shell) : shell_(shell), box_(new TextBox("screeneditbox")) {
  setObjectName("editbox20080221");
  setLayout(vbox({box_}));
  layout()->setContentsMargins({});
  setFocusProxy(box_);

  box_->set_read_only();
  box_->setFrameShape(QFrame::NoFrame);
  // An undo history would go on holding the text that cut_front removes.
  box_->setUndoRedoEnabled(false);
  box_->set_popup([this] { return popup_entries(); });
  intercept_event(box_->viewport(), QEvent::MouseButtonRelease, [this](QEvent& event) {
    const auto& release = static_cast<QMouseEvent&>(event);
    // The right button opens the menu, and must not add the same selection to the sum again.
    if (release.button() == Qt::RightButton) return false;
    const bool accumulate = release.modifiers() & Qt::ControlModifier;
    const auto mode = accumulate ? SelectionSum::Mode::AddToPrevious : SelectionSum::Mode::Fresh;
    // A click inside a selection has not dropped it yet.
    run_later(this, [this, mode, position = release.globalPosition().toPoint()] { sum_selection(mode, position); });
    // Lets the text box handle the release too, which it needs to finish its own selecting.
    return false;
  });
  apply_settings();
  since_repaint_.start();
}

// Reads the settings afresh, so it can be called again after they change.
void ScreenLogWindow::apply_settings() {
  set_background(box_, colour_from_number(shell_.context.settings.jbxx_backcolor));
  set_text_colour(box_, Qt::black);
  set_font_size(box_, shell_.context.settings.jbxx_backfontsize);
}

void ScreenLogWindow::append(std::string_view text) {
  const QString added = to_qt(text);
  // Flushes first if the buffer would outgrow the capacity. This has to come before the next test,
  // which then sees an empty buffer and schedules a new flush.
  if (pending_.size() + added.size() > kCapacity) show_pending();
  // One scheduled call serves all the text that gathers until it runs. If the text has been shown
  // by then, the call finds nothing and returns.
  if (pending_.isEmpty()) run_later(this, [this] { show_pending(); });
  pending_ += added;
  // A long run may not return to the event loop, so the scheduled call would not come; this shows
  // and paints the text at once instead.
  if (since_repaint_.hasExpired(kRepaintIntervalMs)) {
    show_pending();
    box_->viewport()->repaint();
    since_repaint_.start();
  }
}

void ScreenLogWindow::show_pending() {
  if (pending_.isEmpty()) return;
  // Empties the buffer before the box is touched, so the same text cannot be inserted twice.
  const QString added = std::exchange(pending_, {});
  QTextCursor caret = box_->textCursor();
  const bool follow = !caret.hasSelection();
  const int selection_start = caret.selectionStart();

  QTextCursor end(box_->document());
  end.movePosition(QTextCursor::End);
  // With a capacity of 1000, 900 characters in the box and 300 new ones, 200 are cut from the
  // front. The cut cannot exceed what the box holds. Nothing is cut while text is selected, so
  // selection_start stays valid.
  if (follow) cut_front(std::min<qsizetype>(end.position(), end.position() + added.size() - kCapacity));
  end.insertText(added);

  caret.setPosition(follow ? end.position() : selection_start);
  box_->setTextCursor(caret);
}

void ScreenLogWindow::cut_front(int characters) {
  if (characters <= 0) return;
  QTextCursor front(box_->document());
  front.setPosition(characters, QTextCursor::KeepAnchor);
  front.removeSelectedText();
}

void ScreenLogWindow::sum_selection(SelectionSum::Mode mode, QPoint tip_position) {
  // A mere click leaves the last sum in the pop-up menu.
  if (!box_->has_selection()) return set_tip(box_, {});
  sum_.take(shell_.context, box_->selected_text(), mode);
  set_tip(box_, sum_.tip());
  // Shows the sum at the mouse right away, without waiting for it to hover; the tip set above
  // remains for later.
  QToolTip::showText(tip_position, box_->toolTip(), box_);
}

MenuEntries ScreenLogWindow::popup_entries() {
  // The selection and the sum are copied into the actions, so a picked entry uses what the menu
  // showed even if the log has moved on.
  const std::string selection = box_->selected_text();
  const bool selected = !selection.empty();
  const bool summed = !sum_.tip().empty();
  const std::string sum = sum_.total_text();
  const std::string copy = "复制"_gbk + (sum_.accumulated() ? "累计"_gbk : "");
  const auto calculator_bar = [this](std::string caption, std::string value, bool shown) {
    const auto& calculate = shell_.services.docomputenumber;
    // The service is held by reference and the value by copy. The bar is disabled when no
    // calculator is set, since calling an empty std::function would throw.
    return MenuEntry{.caption = std::move(caption),
                     .action = [&calculate, value] { calculate(value); },
                     .enabled = calculate != nullptr,
                     .shown = shown};
  };
  return {
      {"复制文本 "_gbk, [this] { box_->copy_selection(); }, selected},
      {"打开选定文本字串所示文件/目录/记录集"_gbk, [this, selection] { openafile22(shell_, selection); }, selected},
      {.caption = "复制选定文本中所示的文件"_gbk,
       .action = [this, selection] { filelistrename(shell_, selection, FileTransfer::Copy); },
       .shown = selected},
      {.caption = "重命名或移动选定文本中的文件"_gbk,
       .action = [this, selection] { filelistrename(shell_, selection, FileTransfer::Move); },
       .shown = selected},
      menu_separator(),
      {"清屏幕"_gbk, [this] { box_->set_value({}); }},
      {.caption = copy + "合计数:"_gbk + sum, .action = [sum] { set_clipboard_text(sum); }, .shown = summed},
      calculator_bar(copy + "合计数:"_gbk + sum + "至计算器"_gbk, sum, summed),
      calculator_bar(copy + "负合计数:-"_gbk + sum + "至计算器"_gbk, sum_.negated_total(), summed),
      menu_separator(),
      {"(提示:鼠标选中数字的区域可合计)"_gbk},
      {"(按住CTRL选中数字与前合计数累计)"_gbk},
      calculator_bar("累加式回车计算器（含数据整理功能）"_gbk, {}, true),
      {"便签记事本 "_gbk, [this] { editnotepad(shell_); }},
  };
}

}  // namespace quarn
