/*
 * Builds the right-click entries of the expression box and does their work. menu() reads the box
 * to settle captions and which entries are enabled, while the lambdas read it again when they are
 * chosen. The editing tools have a text function compute the new string and write it back through
 * the box; what concerns the context list goes out through the listeners. The lambdas hold this,
 * so the object has to outlive the menu.
 */
#include "ui/definitions/builder/box_tools.h"

#include "core/settings/settings.h"
#include "core/text/lists.h"
#include "definitions/builder/text_tools.h"
#include "platform/text/chars.h"
#include "ui/core/file_list_rename.h"
#include "ui/core/input_form.h"
#include "ui/core/shell.h"
#include "ui/core/template_menu.h"
#include "ui/definitions/builder/expression_box.h"
#include "ui/widgets/widgets.h"

namespace quarn {

MenuEntries BoxTools::menu() {
  using Filter = BuilderSession::FieldFilter;
  const bool selected = box_.has_selection();
  const bool item_list = session_.request().is_item_list();
  // Judged on the same text that sepedit1text() will rewrite. At most one of the two separator
  // entries is enabled: line breaks can become commas, or commas line breaks.
  const ItemSeparator separator = separator_of(working_text());
  const bool lines = separator == ItemSeparator::LineBreak;
  const DateTime now = shell_.context.host.now();
  return {
      {"复制"_gbk, [this] { box_.copy_selection(); }, selected},
      {"剪切"_gbk, [this] { box_.cutseltext(); }, selected},
      {"粘贴"_gbk, [this] { box_.paste_text(); }, clipboard_has_text()},
      {"文本中所有的当前选择的字符串替换"_gbk, [this] { replacejljtjtext(); }, selected},
      {"查找字符串"_gbk, [this] { find_text_after_caret(); }},
      menu_separator(),
      separation_bar("区域以逗号(,) 分割"_gbk, lines, [](auto text) { return seperatetextwith(text, ",", kCrLf); }),
      separation_bar("区域以回车换行分割"_gbk, separator == ItemSeparator::Comma,
                     [](auto text) { return seperatetextwith(text, kCrLf, ","); }),
      menu_separator(),
      separation_bar("区域列表形成记录集"_gbk, lines && !item_list, lines_to_appended_sets),
      {"->在字段列表中标记光标前的尚未被涉及的字段"_gbk, [this] { mark_unused(Filter::All); }, item_list},
      {"->在字段列表中标记光标前的尚未被涉及的数字型字段"_gbk, [this] { mark_unused(Filter::Numeric); }, item_list},
      menu_separator(),
      {"显示解析所选文本处记录集的相关字段"_gbk, [this] { parsestringasjlj(); }, selected},
      {"便笺记事本"_gbk, [this] { editnotepad(shell_, NotepadMode::Modal); }},
      menu_separator(),
      literal_bar("输入当前日期类型日期值{^"_gbk, now.date().text()),
      literal_bar("输入当前时间类型时间值{^"_gbk, now.text()),
      menu_separator(),
      {"所选记录集之和转换为元素汇总记录集列表"_gbk, [this] { summarise_by_element(); },
       !shell_.context.settings.jbxx_key.empty()},
      {"所选相加的各记录集倒序排列"_gbk, [this] { reverse_sum(); }},
      {"记录集所含文件更名(移动)"_gbk, [this] { filerename(); }},
      popupbarjbxxkeymacro(shell_.context, box_),
  };
}

std::string BoxTools::working_text() const { return box_.has_selection() ? box_.selected_text() : box_.value(); }

MenuEntry BoxTools::separation_bar(const std::string& caption, bool enabled, Rewrite rewrite) {
  // rewrite is captured by copy because the entry is used after this call has returned.
  return {(box_.has_selection() ? "所选"_gbk : "全部"_gbk) + caption, [this, rewrite] { sepedit1text(rewrite); },
          enabled};
}

MenuEntry BoxTools::literal_bar(const std::string& caption, const std::string& value) {
  // The caption passed in already ends in "{^", so a value V is shown and entered alike, as {^V}.
  return {caption + value + "}", [this, value] { box_.replace_selection("{^" + value + "}"); }};
}

std::optional<std::string> BoxTools::ask(std::string title, std::string value) {
  std::optional<std::string> answer = inputform(shell_, {.title = std::move(title),
                                                         .value = std::move(value),
                                                         .shape = InputShape::Line,
                                                         .ok_caption = "确认"_gbk,
                                                         .mask = std::string(kMaxTextWidth, 'X'),
                                                         .position = box_.window()->pos()});
  // Runs after a cancelled form too, and before the caller alters text or selection.
  box_.skip_assistance();
  return answer;
}

void BoxTools::replacejljtjtext() {
  const std::string text = box_.value();
  const std::string old_text = box_.selected_text();
  const std::string count = std::to_string(count_occurrences(text, old_text));
  const auto new_text = ask("文本中出现的所有"_gbk + count + "个“"_gbk + old_text + "”替换为下述文本:"_gbk, "");
  if (!new_text) return;
  // The new start is the length of the text before the selection once that part has had its own
  // replacements. With "a+a+b", the second "a" selected and "xyz" as the new text, "a+" becomes
  // "xyz+", so the selection starts at 4 instead of 2.
  const std::size_t start = replace_all(text.substr(0, box_.selection().start), old_text, *new_text).size();
  box_.edit_value(replace_all(text, old_text, *new_text));
  box_.select({start, new_text->size()});
}

void BoxTools::find_text_after_caret() {
  const auto wanted = ask("查找光标之后的字符串"_gbk, box_.selected_text());
  if (!wanted) return;
  // Searching from the end of the selection finds the next occurrence, not the selected one: in
  // "ab+ab" with the first "ab" selected, from is 2 and the match is at 3. The search does not
  // wrap round.
  const std::size_t from = box_.selection().end();
  const std::size_t found = find_text(box_.value(), *wanted, from);
  if (found != kNotFound) return box_.select({found, wanted->size()});
  box_.set_caret(from);
  show_message("未找到此字符串"_gbk);
}

void BoxTools::sepedit1text(const Rewrite& rewrite) {
  // With nothing selected the whole text is selected first, so that one replacement serves both
  // cases.
  if (!box_.has_selection()) box_.selectAll();
  box_.replace_selection(rewrite(box_.selected_text()));
}

void BoxTools::mark_unused(BuilderSession::FieldFilter filter) {
  listeners_.mark_rows(session_.displayotherfields(box_.text_before_caret(), filter));
}

void BoxTools::parsestringasjlj() {
  // Trailing blanks go first, so that ">>" directly follows the name.
  const std::string set = "<<" + std::string(trim_right(box_.selected_text())) + ">>";
  if (session_.sjljtoshowtjfz({.record_set = set})) {
    listeners_.context_changed();
  } else {
    box_.show_note(set + "\n" + "无法作为记录集被解析"_gbk);
  }
}

void BoxTools::summarise_by_element() {
  const ByteRange selection = box_.selection();
  const auto edit =
      changeintojljlist(box_.value(), selection.start, selection.length, shell_.context.settings.jbxx_key);
  if (!edit) return show_message("请重新选择欲转换的记录集区域"_gbk);
  // The edit brings its own range, so that range is selected before the text is replaced.
  box_.select({edit->start, edit->length});
  box_.replace_selection(edit->text);
  box_.set_caret(edit->start);
}

void BoxTools::reverse_sum() {
  // The menu entry is enabled even without a selection; then nothing happens.
  if (box_.has_selection()) box_.replace_selection(decendseperatetext(box_.selected_text(), "+", ItemOrder::Reversed));
}

void BoxTools::filerename() {
  // The whole text is searched for table files, even when part of it is selected.
  const std::string files = table_files_named(shell_.context, box_.value());
  if (files.empty()) return show_message("未能找到记录集所含文件"_gbk);
  filelistrename(shell_, files, FileTransfer::Move, &box_);
}

}  // namespace quarn
