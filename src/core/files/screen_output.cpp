#include "core/files/screen_output.h"

#include "core/host.h"
#include "core/long_run.h"
#include "core/screen_log.h"
#include "platform/files/file_system.h"
#include "platform/language/table_listing.h"
#include "platform/table/table.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;

// No piece ends inside a character or a line end.
void show_in_pieces(Context& context, Reader& text) {
  screendisp(context, "该文本文件内容如下："_gbk + kCrLf);
  for (std::uint64_t shown = 0;; poll_long_run(context)) {
    text.seek(shown);
    const std::string bytes = text.read(kPieceSize + 1);
    if (bytes.size() <= kPieceSize) return screendisp(context, bytes);
    std::string_view piece = cut(bytes, kPieceSize);
    if (piece.ends_with('\r')) piece.remove_suffix(1);
    screendisp(context, piece);
    shown += piece.size();
  }
}

}  // namespace

void textfiletoscreen(Context& context, const Path& file) {
  try {
    show_in_pieces(context, *context.files.open_read(file));
  } catch (const Error&) {
    context.host.message("不能将文件"_gbk + file.text() + "输出至屏幕"_gbk);
  }
}

void text_to_screen(Context& context, std::string_view text) {
  MemoryReader reader(text);
  show_in_pieces(context, reader);
}

void table_to_screen(Context& context, const Table& table) {
  if (table.row_count() == 0) return screendisp(context, "记录数为0个"_gbk);
  TableListing listing(table);
  for (Row row = 0; row < table.row_count(); ++row) listing.add(row);
  text_to_screen(context, listing.text());
}

}  // namespace quarn
