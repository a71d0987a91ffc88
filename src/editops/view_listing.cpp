#include "editops/view_listing.h"

#include <algorithm>

#include "core/host.h"
#include "core/screen_log.h"
#include "core/tables/listing.h"
#include "editor/view_export.h"
#include "platform/files/replace.h"
#include "platform/language/table_listing.h"
#include "platform/table/totals.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// Record sheets are written in pieces of about this size, each of which ends with an empty line.
constexpr std::size_t kSheetPieceSize = 65500;

struct ViewListing {
  ListingStyle style;
  std::string title;
  std::string summary;  // empty when it is not wanted
  Table texts;
};

bool has_selection(const Document& document) {
  const Marks& marks = document.marks;
  if (marks.markroworcolumn == MarkMode::Rows) return includerowblock(document);
  return marks.markroworcolumn == MarkMode::Columns;
}

std::string title_of(const Document& document, ListingStyle style) {
  const DocumentFile& file = document.file;
  const std::string source =
      file.fileproperty.empty() ? "数据表"_gbk + file.editpredbf.text() : "记录集"_gbk + file.fileproperty;
  const std::string range = has_selection(document) ? "所选块"_gbk : "可见记录"_gbk;
  const std::string form = style == ListingStyle::List ? "列表式输出"_gbk : "清单式输出"_gbk;
  return source + "\n" + range + form + "(打印时间"_gbk + document.context().host.now().text() + ")";
}

std::string summary_of(const Table& records) {
  const Rows rows = records.all_rows();
  std::string summary;
  for (const Column& column : records.columns()) {
    const Field field = column.field().standard();
    if (field.value_type() == ValueType::Number) {
      summary += "[" + field.name + "]:" + column_total(column).text(field.decimals) + kCrLf;
    } else {
      const auto filled = std::ranges::count_if(rows, [&](Row row) { return !column.value(row).empty(); });
      summary += "[" + field.name + "]非空值个数:"_gbk + std::to_string(filled) + kCrLf;
    }
  }
  return summary;
}

ViewListing prepare_listing(const Document& document, ListingStyle style) {
  ViewExport what = kSelectionAsSeen;
  what.marked_only = has_selection(document);
  const Table records = savetodbf(document, what);
  const bool with_summary =
      style == ListingStyle::List && document.context().host.ask({"是否输出一个各字段的简要汇总?"_gbk}) == Answer::Yes;
  return {style, title_of(document, style), with_summary ? summary_of(records) : "", alterdbftochar(records)};
}

void write_heading(const ViewListing& listing, Writer& out) {
  out.write(listing.title + kCrLf);
  if (!listing.summary.empty()) out.write("汇总情况："_gbk + kCrLf + listing.summary + kCrLf);
}

void write_record_sheets(const Table& texts, Writer& out) {
  std::string piece;
  for (Row row = 0; row < texts.row_count(); ++row) {
    for (const Column& column : texts.columns()) {
      piece += "[" + column.field().name + "]" + std::string(column.cell(row)) + " " + kCrLf;
    }
    piece += kCrLf;
    if (piece.size() > kSheetPieceSize || row + 1 == texts.row_count()) out.write(std::exchange(piece, {}) + kCrLf);
  }
}

void write_listing(Context& context, const ViewListing& listing, Writer& out) {
  write_heading(listing, out);
  if (listing.style == ListingStyle::RecordSheets) return write_record_sheets(listing.texts, out);
  listfields(context, listing.texts, {}, out);
}

std::string listing_text(Context& context, const ViewListing& listing) {
  MemoryWriter out;
  write_listing(context, listing, out);
  return out.bytes();
}

// On paper, the columns of a list are aligned by blanks instead of tabs.
std::string printed_text(Context& context, const ViewListing& listing) {
  if (listing.style == ListingStyle::RecordSheets) return listing_text(context, listing);
  MemoryWriter heading;
  write_heading(listing, heading);
  TableListing lines(listing.texts);
  for (Row row = 0; row < listing.texts.row_count(); ++row) lines.add(row);
  return heading.bytes() + lines.text();
}

void write_listing_file(Context& context, const ViewListing& listing, const Path& file) {
  const FileLock lock = context.locks.acquire(file, Access::Exclusive);
  replace_file(context.files, file, [&](Writer& out) { write_listing(context, listing, out); });
}

}  // namespace

void selectprint(const Document& document, ListingStyle style, const AskFileName& ask_name, const PrintText& print) {
  Context& context = document.context();
  const ViewListing listing = prepare_listing(document, style);
  const Answer answer =
      context.host.ask({"按Y打印，按N则输出至文本文件或屏幕"_gbk + "\n" + "取消则退出"_gbk, Buttons::YesNoCancel});
  if (answer == Answer::Cancel) return;
  if (answer == Answer::Yes) return print(printed_text(context, listing));

  const Path file = ask_name("文本文件(*.txt):*.txt;所有文件(*.*):*.*"_gbk, "若按取消不输入文件名则为输出至屏幕"_gbk);
  if (file.empty()) return screendisp(context, listing_text(context, listing));
  write_listing_file(context, listing, file);
  context.host.message("已输出至文件:"_gbk + file.text());
}

}  // namespace quarn
