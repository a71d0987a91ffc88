#include "core/tables/listing.h"

#include "core/host.h"
#include "core/long_run.h"
#include "core/text/display_text.h"
#include "core/text/lists.h"
#include "platform/files/file_operations.h"
#include "platform/files/replace.h"
#include "platform/language/expression.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr Row kRowsBetweenPolls = 4096;
constexpr std::string_view kEndOfText = "\x1A";

using TextSink = std::function<void(std::string_view)>;

struct ListedColumns {
  std::vector<std::string> headings;
  std::vector<std::function<Value(Row)>> values;

  void add(std::string_view heading, std::function<Value(Row)> value) {
    headings.emplace_back(heading);
    values.push_back(std::move(value));
  }
};

ListedColumns listed_columns(Context& context, Scope& scope, const Listing& listing) {
  const Table& table = scope.selected()->table();
  ListedColumns columns;
  if (listing.record_numbers) columns.add("记录号"_gbk, [](Row row) { return Value(row + 1); });
  for (const std::string& item : strtodim(listing.fields)) {
    columns.add(trim(item), [bound = Expression(item).bind(context.interpreter, scope)](Row) { return bound.value(); });
  }
  if (!is_blank(listing.fields)) return columns;
  for (std::size_t index = 0; index < table.column_count(); ++index) {
    columns.add(table.field(index).name, [&table, index](Row row) { return table.value(row, index); });
  }
  return columns;
}

void write_listing(Context& context, const Table& table, const Listing& listing, const TextSink& write) {
  Scope scope;
  Cursor& cursor = scope.open("listed", table);
  const ListedColumns columns = listed_columns(context, scope, listing);
  const BoundExpression condition =
      Expression(is_blank(listing.condition) ? ".T." : listing.condition).bind(context.interpreter, scope);

  if (!listing.plain) write(kCrLf + join(columns.headings, "\t") + kCrLf);
  std::vector<std::string> cells(columns.values.size());
  for (Row row = 0; row < table.row_count(); ++row) {
    if (row % kRowsBetweenPolls == kRowsBetweenPolls - 1) poll_long_run(context);
    cursor.move_to(row);
    if (!condition.test()) continue;
    std::ranges::transform(columns.values, cells.begin(), [row](const auto& value) { return e_s2(value(row)); });
    const std::string line = join(cells, listing.plain ? "" : "\t");
    write(line + kCrLf);
    if (listing.on_line) listing.on_line(row, line);
  }
}

// Hands fill a sink that adds to the file, beginning on top of a final end-of-text mark.
void append_text(FileSystem& files, const Path& file, const std::function<void(const TextSink&)>& fill) {
  const auto out = files.open_write(file, WriteMode::Append);
  const auto old = files.open_read(file);
  old->seek(std::max<std::uint64_t>(old->size(), 1) - 1);
  bool on_mark = old->read(1) == kEndOfText;
  fill([&](std::string_view text) {
    if (std::exchange(on_mark, false)) return out->write_at(out->size() - 1, text);
    out->write(text);
  });
  out->close();
}

TextSink sink_of(Writer& out) {
  return [&out](std::string_view text) { out.write(text); };
}

void fill_file(Context& context, const Path& file, ListingFile mode, const std::function<void(const TextSink&)>& fill) {
  const FileLock lock = context.locks.acquire(file, Access::Exclusive);
  if (mode == ListingFile::Append) return append_text(context.files, file, fill);
  replace_file(context.files, file, [&](Writer& out) { fill(sink_of(out)); });
}

}  // namespace

void listfields(Context& context, const Table& table, const Listing& listing, Writer& out) {
  write_listing(context, table, listing, sink_of(out));
}

bool listfields(Context& context, const Table& table, const Listing& listing, const Path& file, ListingFile mode) {
  bool opened = false;
  const auto fill = [&](const TextSink& write) {
    opened = true;
    write_listing(context, table, listing, write);
  };
  try {
    fill_file(context, file, mode, fill);
  } catch (const Error&) {
    if (opened) throw;
    context.host.message("文件:"_gbk + file.text() + "无法被打开"_gbk);
  }
  return opened;
}

void write_listing_file(Context& context, const Path& file, ListingFile mode, std::string_view text) {
  fill_file(context, file, mode, [text](const TextSink& write) { write(text); });
}

}  // namespace quarn
