/*
 * Holds the record set text that conditions and fields are tried on, and evaluates it on demand.
 * set_text tidies the entry and drops the cached table when the text differs; records() evaluates
 * again when that table is missing or the working copy's revision has moved on.
 */
#include "definitions/manager/base_record_set.h"

#include "core/files/path_texts.h"
#include "core/settings/settings.h"
#include "core/text/scanning.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

void BaseRecordSet::set_text(std::string_view text) {
  std::string expression(is_blank(text) ? "" : trim(text));
  if (!expression.empty() && !contains(expression, "<<") && !contains(expression, ">>")) {
    Context& context = copy_.engine().context();
    const std::string table = mydefaultext(expression, "dbf");
    if (file_exists(context.files, context.settings.jbxx_dir / table)) expression = "<<" + table + ">>";
  }
  if (expression != text_) records_.reset();
  text_ = std::move(expression);
}

std::string BaseRecordSet::name() const {
  SpanScanner scanner(text_);
  const bool one_set = text_.starts_with("<<") && scanner.bracket_end(0, "<<", ">>") == text_.size();
  return one_set ? text_.substr(2, text_.size() - 4) : text_;
}

std::optional<Table> BaseRecordSet::records() {
  // Without a text records_ is empty, so this gives nothing. A failed evaluation leaves it empty
  // too, and the next call tries and reports again.
  if (!is_given() || (records_ && revision_ == copy_.revision())) return records_;
  records_ = evaluate_record_set(copy_.engine(), text_);
  revision_ = copy_.revision();
  if (!records_) copy_.engine().report("记录集不合法，请重新输入记录集"_gbk);
  return records_;
}

}  // namespace quarn
