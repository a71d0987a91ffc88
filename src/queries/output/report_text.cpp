/*
 * Builds report texts by appending to strings, and has listfields write to memory so that a
 * listing can become part of a larger report. Text added to a file goes through
 * write_listing_file, whose Error is turned into a message and false.
 */
#include "queries/output/report_text.h"

#include "core/host.h"
#include "core/text/display_text.h"
#include "platform/files/stream.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

void add_line(std::string& report, std::string_view text) { report.append(kCrLf).append(text); }

std::string listing_text(Context& context, const Table& table, const Listing& listing) {
  MemoryWriter text;
  listfields(context, table, listing, text);
  return text.bytes();
}

std::string listtocardtxt(const Table& table) {
  std::string cards;
  for (Row row = 0; row < table.row_count(); ++row) {
    add_line(cards, "记录号:"_gbk + std::to_string(row + 1));
    for (const Column& column : table.columns()) {
      add_line(cards, "[" + column.field().name + "]: " + e_s2(column.value(row)));
    }
    add_line(cards);
  }
  return cards;
}

bool fileappendtext(Context& context, const Path& file, std::string_view text) {
  try {
    write_listing_file(context, file, ListingFile::Append, text);
    return true;
  } catch (const Error&) {
    context.host.message(file.text() + "文本不能被打开"_gbk);
    return false;
  }
}

std::string legalfilename(std::string_view text) {
  std::string name;
  // Goes by whole characters, as the second byte of a GBK character can have the code of "\" or
  // "|". A text of nothing but forbidden characters gives an empty name.
  for (const std::string_view character : characters(text)) {
    if (find_any(character, R"(\/:*?"<>|)") == kNotFound) name += character;
  }
  return name;
}

}  // namespace quarn
