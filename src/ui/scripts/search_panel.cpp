/*
 * Searches and replaces in the script box by byte ranges, with the box's selection as the only
 * memory of where the search stands. Each search starts from it, and replacing one match leads
 * straight on to the next. Trailing space is trimmed from both fields before use.
 */
#include "ui/scripts/search_panel.h"

namespace quarn {
namespace {

// Limits both fields, and also the selected text that is taken over when the panel opens.
constexpr std::size_t kTextLimit = 254;

std::string find_caption(int found) {
  return found == 0 ? "查找并选中"_gbk : "查找并选中("_gbk + std::to_string(found) + "次)"_gbk;
}

}  // namespace

ScriptSearchPanel::ScriptSearchPanel(ScriptBox& script)
    : script_(script),
      sought_(new LineBox("sought", {}, kTextLimit)),
      replacement_(new LineBox("replacement", {}, kTextLimit)),
      ignore_case_(make_check_box("ignore_case", "忽略大小写"_gbk, true)),
      find_(make_button("find", find_caption(0), [this] { find_next(); })),
      count_(make_label("count", "  ")) {
  setObjectName("searchreplace");
  on_signal(sought_, &QLineEdit::returnPressed, [this] { find_next(); });
  QPushButton* hide_panel = make_button("hide_panel", "×"_gbk, [this] { searchreplace(); });
  hide_panel->setFixedWidth(hide_panel->sizeHint().height());
  setLayout(hbox({grow(sought_), find_, ignore_case_, grow(replacement_),
                  make_button("replace", "选中内容替换"_gbk, [this] { replace_selected(); }),
                  make_button("replace_all", "全部替换"_gbk, [this] { replace_everywhere(); }), count_, hide_panel}));
  hide();
}

void ScriptSearchPanel::searchreplace() {
  if (isVisible()) {
    // Focus moves to the script before the panel hides, so it is not left to Qt to pick the next
    // widget.
    script_.setFocus();
    hide();
    return;
  }
  show();
  sought_->set_value(cut(script_.selected_text(), kTextLimit));
  sought_->setFocus();
}

void ScriptSearchPanel::find_next() {
  const std::string text = script_.value();
  const std::string needle = sought();
  const ByteRange selected = script_.selection();
  // Searching from the selection's start also finds a match that begins there. If that is exactly
  // the selection, the search goes on behind it: in "ab ab" with the first "ab" selected, 0 is
  // found, then 3.
  std::size_t at = find_text(text, needle, selected.start, letter_case());
  if (ByteRange{at, needle.size()} == selected) at = find_text(text, needle, selected.end(), letter_case());

  // Counts the finds in a row; a failed search sets it back to 0, and the button loses its number.
  found_ = at == kNotFound ? 0 : found_ + 1;
  set_caption(find_, find_caption(found_));
  script_.setFocus();
  if (at == kNotFound) return show_message("已找到文件尾，没有发现"_gbk);
  script_.reveal({at, needle.size()});
}

void ScriptSearchPanel::replace_selected() {
  if (!script_.has_selection()) return;
  script_.replace_selection(replacement());
  show_replaced(replaced_ + 1);
  find_next();
}

void ScriptSearchPanel::replace_everywhere() {
  // Counted before the replacement, while the occurrences are still there. A single replacement
  // later continues from this number, so 5 becomes 6.
  show_replaced(count_occurrences(script_.value(), sought(), letter_case()));
  script_.replace_everywhere(sought(), replacement(), letter_case());
  script_.setFocus();
}

void ScriptSearchPanel::show_replaced(std::size_t count) {
  replaced_ = count;
  set_caption(count_, std::to_string(count));
}

}  // namespace quarn
