// The text of the batch name replacer, lines of the form {old}=>{new}, and how it is applied to what it is dropped on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"

namespace quarn {

class ReplacementLines {
 public:
  // Lines of any other form are kept, and replace nothing.
  explicit ReplacementLines(std::string_view text);

  // Applies the lines in turn to every occurrence in target, and returns the number of replacements. A line that
  // would make the text longer than 1 MiB is left undone.
  std::size_t change_filename_dragdrop(std::string& target);
  // The same for a text column in the given rows, counting records instead of occurrences. A value that would
  // outgrow its field, or a memo 1 MiB, stays as it is.
  std::size_t change_filename_dragdrop(Table& table, std::size_t column, const Rows& rows);

  // The replacements made through this object so far.
  std::size_t count() const { return count_; }
  // The replacements left undone so far because a value would have been cut or grown too long.
  std::size_t too_long() const { return too_long_; }
  // All lines, each ended by CR LF. One that has replaced something begins by saying how often.
  std::string text() const;

 private:
  // Replaces old_text in some target, and tells how often it did.
  using Replacer = std::function<std::size_t(std::string_view old_text, std::string_view new_text)>;
  std::size_t apply(const Replacer& replace);

  std::vector<std::string> lines_;
  std::size_t count_ = 0;
  std::size_t too_long_ = 0;
};

// The names between the markers open and close for which exists holds, each followed by CR LF, the last one first.
std::string extractfilename(std::string_view text, std::string_view open, std::string_view close,
                            const std::function<bool(std::string_view name)>& exists);

}  // namespace quarn
