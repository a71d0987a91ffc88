/*
 * Shows the joined text of several files in a read-only box with copying, searching, printing and
 * opening of a selected path. view_run_logs() asks for files and passes them to fileshowtext(),
 * which builds the viewer and chooses its kind of window: separate while a modal dialog is up,
 * otherwise a tool in the window list.
 */
#include "ui/core/text_viewer.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/settings/settings.h"
#include "platform/text/chars.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/core/open_dispatch.h"
#include "ui/widgets/printing.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class TextViewer : public Dialog {
 public:
  TextViewer(Shell& shell, std::string_view title, std::string_view text)
      : Dialog("fileshowtext", title), shell_(shell), box_(new TextBox("Edit1", text)) {
    setLayout(vbox({box_}));
    layout()->setContentsMargins({});
    box_->set_read_only();
    set_font_size(box_, shell.context.settings.jbxx_backfontsize);
    box_->set_popup([this] { return popup_entries(); });
    add_hot_key(this, "Ctrl+F", [this] { find_text(); });
    intercept_event(box_->viewport(), QEvent::MouseButtonDblClick, [this](QEvent& event) {
      select_line(static_cast<QMouseEvent&>(event).pos());
      // Returning true keeps the text box from selecting just the word under the mouse.
      return true;
    });
    add_maximize_button();
    set_initial_size(900, 560);
  }

 private:
  MenuEntries popup_entries() {
    const bool selected = box_->has_selection();
    return {
        {"复制 "_gbk, [this] { box_->copy_selection(); }, selected},
        {"打开选定文本字串所示文件(目录/记录集)"_gbk, [this] { openafile22(shell_, box_->selected_text()); }, selected},
        {.caption = "查找 "_gbk, .action = [this] { find_text(); }, .key = "Ctrl+F"},
        {"打印（所选）文本 "_gbk,
         [this, selected] { print_text(selected ? box_->selected_text() : box_->value(), box_->font()); }},
    };
  }

  void select_line(QPoint point) {
    // A block is a whole paragraph, so a long line that wraps on the screen is selected in full.
    // The first move sets the anchor at its start, and the second stretches the selection to its
    // end.
    QTextCursor line = box_->cursorForPosition(point);
    line.movePosition(QTextCursor::StartOfBlock);
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    box_->setTextCursor(line);
  }

  // Searches behind the selection, then from the top.
  void find_text() {
    const auto text =
        inputform(shell_, {.title = "查找"_gbk, .value = sought_, .shape = InputShape::Line, .ok_caption = "查找"_gbk});
    if (!text || text->empty()) return;
    // Kept for the next search, where it is offered as the initial value; Cancel or an empty entry
    // leaves the old one.
    sought_ = *text;
    if (box_->select_next(sought_)) return;
    // Checked before the caret moves, so a failed search leaves the user's place and selection as
    // they were.
    if (!contains(box_->value(), sought_, Case::Ignore)) return show_message("未发现字串:"_gbk + sought_);
    box_->set_caret(0);
    box_->select_next(sought_);
  }

  Shell& shell_;
  TextBox* box_;
  std::string sought_;
};

}  // namespace

void fileshowtext(Shell& shell, const std::vector<Path>& files, ViewerMode mode) {
  std::vector<std::string> names;
  for (const Path& file : files) names.push_back(file.name());
  auto viewer = std::make_unique<TextViewer>(shell, join(names, ", "), viewer_text(shell.context, files, mode));
  // A modal dialog blocks the main window and all that floats in it.
  if (QApplication::activeModalWidget()) {
    // Inside the main window it could not be reached.
    viewer.release()->show_modeless();
  } else {
    shell.windows.add_tool(std::move(viewer));
  }
}

void view_run_logs(Shell& shell, ViewerMode mode) {
  const std::vector<Path> files = get_file_names(shell.context, "文本文件(*.txt):*.txt"_gbk,
                                                 "请打开若干日志文本文件"_gbk, shell.context.settings.jb_workrecorddir);
  if (!files.empty()) fileshowtext(shell, files, mode);
}

}  // namespace quarn
