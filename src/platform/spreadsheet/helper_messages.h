// The messages between the program and its spreadsheet helper, calc_helper.py: each is its size in eight bytes, then
// texts in UTF-8, each followed by NUL. The helper reads workbooks from anywhere, so its replies are checked like a
// file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spreadsheet/spreadsheet_program.h"

namespace quarn {

inline constexpr std::size_t kHelperSizeBytes = 8;
// Beyond any sheet that a table could take in.
inline constexpr std::size_t kLargestHelperMessage = std::size_t{1} << 31;

// A NUL inside a text becomes a blank.
std::string helper_message(std::vector<std::string> texts);

// The whole size of the message that received begins with, once its size has come. Throws the read Error for a size
// beyond kLargestHelperMessage.
std::optional<std::size_t> helper_message_size(std::string_view received);

// The texts of a message received whole, size included. Throws the read Error when there is more or less than its
// size says, or the last text is not ended.
std::vector<std::string> helper_message_texts(std::string_view message);

// The reply to read_sheet, without its "ok": the number of columns, each one's width, then the cells row by row. Throws
// the read Error when it is not one.
SheetTexts sheet_texts_of(const std::vector<std::string>& reply);

}  // namespace quarn
