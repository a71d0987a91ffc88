/*
 * Turns the marks of an editor into tab-separated text and keeps the state of the internal
 * clipboard. That clipboard has no storage of its own: it is the open editor whose marks.copied is
 * set, found by searching the open editors. copy_marks therefore resets the previous holder before
 * it sets the new one. Listeners get marks_changed after the state has changed.
 */
#include "editops/clipboard/copying.h"

#include "core/text/display_text.h"
#include "editops/marks/marking.h"
#include "editops/progress.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kRowsPerMessage = 1000;

void append_cell(std::string& text, const Column& values, Row record) {
  if (values.field().is_memo()) {
    // CR LF inside a memo becomes a single LF: "a\r\nb" turns into "a\n\nb" and then "a\nb". The
    // CR LF that ends a row thus stays distinct from a line break within a cell.
    text += trim_right(replace_all(replace_all(values.cell(record), "\r", "\n"), "\n\n", "\n"));
  } else if (values.field().type == FieldType::Text) {
    text += trim_right(values.cell(record));
  } else {
    text += e_s(values.value(record));
  }
}

void append_line(std::string& text, const Document& document, const std::vector<std::size_t>& columns, Row record) {
  for (const std::size_t position : columns) {
    // The tab is written before the test for a bound column, so an unbound column leaves an empty
    // cell and later cells stay under their names. Three columns with the middle one unbound give
    // "a\t\tc".
    if (position != columns.front()) text += '\t';
    const GridColumn& column = document.column(position);
    if (column.bound()) append_cell(text, document.table().column(column.field), record);
  }
  text += kCrLf;
}

std::string header_line(const Document& document, const std::vector<std::size_t>& columns) {
  std::vector<std::string> names;
  for (const std::size_t position : columns) names.push_back(document.column(position).name);
  return join(names, "\t") + kCrLf;
}

std::string text_of_marks(const Document& document, const std::string& verb) {
  // With blockhead set, column marks do not count as whole columns: only the marked records are
  // taken and no line of names is written.
  const bool whole_columns = document.marks.markroworcolumn == MarkMode::Columns && !document.marks.blockhead;
  const std::vector<std::size_t> columns = marked_shown_columns(document);
  const Rows records = whole_columns ? document.view().shown() : marked_shown_records(document);

  EditProgress progress(document.context().host, kRowsPerMessage);
  std::string text = whole_columns ? header_line(document, columns) : std::string();
  for (std::size_t done = 0; done < records.size(); ++done) {
    progress.reach(done, [&] {
      if (done == 0) return "正"_gbk + verb + "，请稍候"_gbk;
      return "已"_gbk + verb + std::to_string(done) + "条记录，请稍候"_gbk;
    });
    append_line(text, document, columns, records[done]);
  }
  return text;
}

}  // namespace

bool marks_win(const Document& document, bool cell_has_selection, CopyTrigger trigger) {
  if (document.marks.markroworcolumn == MarkMode::None) return false;
  return trigger == CopyTrigger::Menu || !cell_has_selection || cell_is_marked(document, document.current());
}

std::string copy_marks(Document& document, CopyKind kind) {
  const std::string text = text_of_marks(document, kind == CopyKind::Cut ? "剪切"_gbk : "复制"_gbk);
  empty_internal_clipboard(document.documents());
  const bool cuts_block = kind == CopyKind::Cut && document.marks.has_block();
  // The text of a cut block is kept so that a later paste can tell whether the text it receives is
  // still that of this cut. It stays empty for copies and for cuts of rows or columns.
  document.marks.copied = Copied{kind, cuts_block ? text : std::string()};
  document.notify(&DocumentListener::marks_changed);
  return text;
}

Document* copypasteobj(const OpenDocuments& documents) {
  for (Document* document : documents.all()) {
    if (document->marks.copied) return document;
  }
  return nullptr;
}

void empty_internal_clipboard(const OpenDocuments& documents) {
  if (Document* source = copypasteobj(documents)) {
    source->marks.copied.reset();
    source->notify(&DocumentListener::marks_changed);
  }
}

bool cell_is_copied(const Document& document, Cell cell) {
  // Tests the marks as they are now, not as they were when copied.
  return document.marks.copied && cell_is_marked(document, cell);
}

}  // namespace quarn
