/*
 * Joins the script box, the search panel, the index list and the statement editor into one
 * document window, and passes saving and closing on to the ScriptFile. The box holds the current
 * text, which is handed to the file whenever it is to be saved. Each edit marks the file as
 * changed and renews the caption. Appearance is read from the shared settings at the start and
 * written back when the user chooses another.
 */
#include "ui/scripts/script_editor_window.h"

#include <QSplitter>

#include "core/settings/settings.h"
#include "ui/core/appearance.h"
#include "ui/core/bracket_highlight.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/replacer_drop.h"
#include "ui/scripts/index_list.h"
#include "ui/scripts/search_panel.h"

namespace quarn {
namespace {

constexpr int kLeastHeight = 200;

}  // namespace

// edittext_ has to be declared before search_, index_ and statements_ in the class, because
// members are initialised in that order and these three take a reference to the box.
ScriptEditorWindow::ScriptEditorWindow(Shell& shell, ScriptFile file, std::string_view text)
    : shell_(shell),
      file_(std::move(file)),
      edittext_(new ScriptBox(text)),
      search_(new ScriptSearchPanel(*edittext_)),
      index_(new ScriptIndexList(shell, *edittext_)),
      statements_(shell, *this, *edittext_) {
  setObjectName("MAKEPROGRAMFM0");
  setMinimumHeight(kLeastHeight);
  setLayout(vbox({search_, grow(splitter(Qt::Horizontal, {index_, grow(edittext_)}))}));
  layout()->setContentsMargins({});
  layout()->setSpacing(0);
  // Focus given to the window goes on to the text, which add_editor in script_opening.cpp uses.
  setFocusProxy(edittext_);
  set_font_size(edittext_, shell.context.settings.jbxx_makepfontsize);
  set_background(edittext_, colour_from_number(shell.context.settings.jbxx_backcolor2));
  show_caption();

  edittext_->on_edit([this] {
    file_.mark_changed();
    show_caption();
  });
  edittext_->set_popup([this] { return popup_entries(); });
  new BracketHighlight(edittext_, BracketHighlight::Trigger::Click);
  accept_replacer_drop(*this, [this](ReplacementLines& lines) { replace_names(lines); });
  add_hot_key(this, "Ctrl+F", [this] { search_->searchreplace(); });
}

void ScriptEditorWindow::show_caption() { set_title(this, file_.caption()); }

ScriptFile::AskName ScriptEditorWindow::save_dialog() const {
  return [this](std::string_view filter, std::string_view title) {
    return predirgetfile(shell_.context, filter, title, FileUse::Save);
  };
}

void ScriptEditorWindow::savefile() {
  file_.savefile(edittext_->value(), save_dialog());
  show_caption();
  // Collapses the selection to its start.
  edittext_->set_caret(edittext_->selection().start);
}

void ScriptEditorWindow::savetoanotherfile() {
  shell_.windows.minicomputepointer();
  file_.savetoanotherfile(edittext_->value(), save_dialog());
}

void ScriptEditorWindow::choose_background() {
  // A reference, so the chosen colour lands in the settings directly. When configbackcolor returns
  // false, nothing is repainted.
  int& colour = shell_.context.settings.jbxx_backcolor2;
  if (!configbackcolor(colour)) return;
  set_background(edittext_, colour_from_number(colour));
  // The items of an enumeration dialog that is open.
  if (auto* items = findChild<QPlainTextEdit*>("edit1")) set_background(items, colour_from_number(colour));
}

void ScriptEditorWindow::choose_font_size() {
  fontsizemodify({.start_size = edittext_->font().pointSize(),
                  .show = [this](int size, bool) { set_font_size(edittext_, size); },
                  .keep = [this](int size) { shell_.context.settings.jbxx_makepfontsize = size; },
                  .offers_fitting = false});
}

bool ScriptEditorWindow::confirm_close() {
  if (!file_.needs_saving()) return true;
  shell_.windows.minicomputepointer();
  // The window comes to the front first, so the user sees which script the question is about.
  shell_.windows.show(*this);
  return file_.confirm_close(edittext_->value(), save_dialog());
}

void ScriptEditorWindow::closed() {
  // The dialog goes first: rejecting it runs the handler that releases the held position and uses
  // the box, which must still exist.
  statements_.cancel_dialog();
  file_.release();
  clean_up(shell_.context, lssjk2015list_);
}

}  // namespace quarn
