/*
 * Runs a batch of replacement lines over a document's settings and then, on a yes to the question,
 * over its text fields. The lines carry running counts of replacements and of contents grown too
 * long, which may start above zero, so each step works with the difference from the count it
 * found.
 */
#include "editor/name_replacement.h"

#include "core/host.h"
#include "editor/formulas/auto_formulas.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

void replace_in_settings(Accessory& accessory, ReplacementLines& lines) {
  const auto replace = [&](std::string& text) { lines.change_filename_dragdrop(text); };
  rewrite_set_references(accessory, [&](std::string_view old_text) {
    std::string text(old_text);
    replace(text);
    return text;
  });
  for (std::string* text : {&accessory.note, &accessory.options.exclusion_list, &accessory.options.auto_open_list,
                            &accessory.jljappend, &accessory.writeprotectfields}) {
    replace(*text);
  }
}

void replace_in_text_fields(Document& document, ReplacementLines& lines) {
  // The replacement is made in a copy, which is written back in one go and only if something was
  // replaced; otherwise the document is neither written nor marked for reindexing.
  Table replaced = document.table();
  const Rows records = replaced.all_rows();
  const std::size_t count_before = lines.count();
  const std::size_t too_long_before = lines.too_long();
  for (std::size_t field = 0; field < replaced.column_count(); ++field) {
    if (replaced.field(field).value_type() == ValueType::Text) lines.change_filename_dragdrop(replaced, field, records);
  }
  if (const std::size_t too_long = lines.too_long() - too_long_before; too_long > 0) {
    document.context().host.message("有"_gbk + std::to_string(too_long) + "处内容替换后将超出字段宽度，未被替换"_gbk,
                                    Icon::Warning);
  }
  if (lines.count() == count_before) return;
  document.edit.xmdmneedreindex = true;
  document.write_cells([&](Table& table) { table = std::move(replaced); });
}

}  // namespace

void replace_names(Document& document, ReplacementLines& lines) {
  Host& host = document.context().host;
  const std::size_t count_before = lines.count();
  replace_in_settings(document.accessory, lines);
  // Expressions among the settings may have been altered, so the formula plan is rebuilt from the
  // new texts before the user is asked about the records.
  if (lines.count() > count_before) {
    rebuild_formula_plan(document);
    document.set_changed();
  }
  if (host.ask({.text = "是否检查替换字符型字段的各记录内容?"_gbk, .default_answer = Answer::No}) == Answer::Yes) {
    replace_in_text_fields(document, lines);
  }
  const std::size_t count = lines.count() - count_before;
  host.message(count > 0 ? "已替换操作累计"_gbk + std::to_string(count) + "次"_gbk : "未发现需要替换处"_gbk);
}

}  // namespace quarn
