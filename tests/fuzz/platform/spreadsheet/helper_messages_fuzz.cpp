// The input is what the spreadsheet helper sends back, taken as the reply to a request for a sheet.
#include "fuzz/fuzz_target.h"
#include "platform/spreadsheet/helper_messages.h"
#include "platform/text/error.h"

void quarn::fuzz_one_input(std::string_view received) {
  try {
    const std::optional<std::size_t> size = helper_message_size(received);
    if (!size || *size > received.size()) return;
    std::vector<std::string> reply = helper_message_texts(received.substr(0, *size));
    fuzz_check(helper_message(reply) == received.substr(0, *size), "texts read from a message make it again");
    if (reply.empty() || reply[0] != "ok") return;
    reply.erase(reply.begin());
    const SheetTexts sheet = sheet_texts_of(reply);
    for (const std::vector<std::string>& row : sheet.rows) {
      fuzz_check(row.size() == sheet.column_widths.size(), "every row has a text for every column");
    }
  } catch (const Error&) {
    // The answer that a damaged reply is meant to get.
  }
}
