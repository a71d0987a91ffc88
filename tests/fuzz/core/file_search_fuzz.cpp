// The input is the searched words, a line end, then any file.
#include "core/files/file_search.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/error.h"

// Splits the input at its first line end, writes the rest to a scratch file and runs both searches
// on it. Whenever the single search finds something, the full one must too.
void quarn::fuzz_one_input(std::string_view input) {
  const std::size_t end = input.find('\n');
  if (end == input.npos) return;
  const std::string_view words = input.substr(0, end);

  FuzzCore& core = fuzz_core();
  const Path file = core.folder.write("searched", input.substr(end + 1));
  try {
    if (const std::optional<std::string> excerpt = searchcharinfile(core.context, words, file)) {
      // Empty words, or words of spaces alone, are exempt from this.
      fuzz_check(!search_char_all(core.context, words, file).empty() || words.find_first_not_of(" ") == words.npos,
                 "what is found once is found among all");
    }
  } catch (const Error&) {
    fuzz_check(false, "a file that can be opened can be searched");
  }
}
