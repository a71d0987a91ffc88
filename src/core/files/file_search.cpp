#include "core/files/file_search.h"

#include <algorithm>
#include <cstring>

#include "core/long_run.h"
#include "platform/files/file_system.h"
#include "platform/files/little_endian.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kSearchBlockSize = 1 << 16;
constexpr std::size_t kShortExcerptSize = 64;
constexpr std::size_t kLongExcerptSize = 256;
constexpr std::size_t kWideCharacterSize = 2;

enum class Encoding { Gbk, Wide };

char fold_byte(char byte) { return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte; }

std::string fold_bytes(std::string bytes) {
  std::ranges::transform(bytes, bytes.begin(), fold_byte);
  return bytes;
}

unsigned code_of(std::string_view character) {
  unsigned code = 0;
  for (const unsigned char byte : character) code = code << 8 | byte;
  return code;
}

std::string from_wide(std::string_view wide) {
  std::string text;
  for (; wide.size() >= kWideCharacterSize; wide.remove_prefix(kWideCharacterSize)) {
    const auto character = static_cast<char32_t>(from_little_endian(wide.substr(0, kWideCharacterSize)));
    const unsigned code = gbk_code(character).value_or('?');
    if (code > 0xFF) text += static_cast<char>(code >> 8);
    text += static_cast<char>(code);
  }
  return text;
}

// Finds one text, in one encoding, from the start of a file to its end.
class OccurrenceFinder {
 public:
  OccurrenceFinder(Context& context, Reader& file, std::string_view text, Encoding encoding)
      : context_(context), file_(file), encoding_(encoding) {
    for (const std::string_view character : characters(text)) {
      if (character.size() > 1) exact_.push_back(needle_.size());
      needle_ += encoding == Encoding::Gbk
                     ? std::string(character)
                     : to_little_endian(unicode_character(code_of(character)), kWideCharacterSize);
    }
    folded_needle_ = fold_bytes(needle_);
  }

  std::size_t needle_size() const { return needle_.size(); }

  // from must never decrease.
  std::optional<std::uint64_t> next(std::uint64_t from) {
    while (!needle_.empty()) {
      if (from + needle_.size() > block_start_ + block_.size() && !load_block(from)) break;
      const std::size_t skipped = from - block_start_;
      const auto* found = static_cast<const char*>(::memmem(folded_block_.data() + skipped, block_.size() - skipped,
                                                            folded_needle_.data(), folded_needle_.size()));
      const std::size_t at = found ? found - folded_block_.data() : block_.size() - needle_.size();
      if (found && chinese_matches(at)) return block_start_ + at;
      from = block_start_ + at + 1;
    }
    return std::nullopt;
  }

  // The GBK text of size bytes of the file, without control characters or a halved last character.
  std::string excerpt(std::uint64_t at, std::size_t size) {
    file_.seek(at);
    const std::string bytes = file_.read(size + 1);
    return change31tospace(encoding_ == Encoding::Wide ? from_wide(bytes) : std::string(cut(bytes, size)));
  }

 private:
  bool load_block(std::uint64_t start) {
    if (start > 0) poll_long_run(context_);
    file_.seek(block_start_ = start);
    block_ = file_.read(kSearchBlockSize + needle_.size());
    folded_block_ = fold_bytes(block_);
    return block_.size() >= needle_.size();
  }

  // Folding also changes those bytes of Chinese characters that look like letters.
  bool chinese_matches(std::size_t at) const {
    return std::ranges::all_of(exact_, [&](std::size_t i) { return block_.compare(at + i, 2, needle_, i, 2) == 0; });
  }

  Context& context_;
  Reader& file_;
  const Encoding encoding_;
  std::string needle_;
  std::string folded_needle_;
  std::vector<std::size_t> exact_;  // where the needle's Chinese characters begin
  std::uint64_t block_start_ = 0;
  std::string block_;
  std::string folded_block_;
};

std::unique_ptr<Reader> open_for_search(Context& context, const Path& file) {
  context.tables.materialize(context.files.locate(file));
  return context.files.open_read(file);
}

std::string numbered_excerpts(OccurrenceFinder finder) {
  // An occurrence that an excerpt shows in full is not listed again.
  const std::size_t size = finder.needle_size();
  const std::size_t step = size > kLongExcerptSize ? size : kLongExcerptSize - size + 1;
  std::string excerpts;
  int number = 0;
  for (auto at = finder.next(0); at; at = finder.next(*at + step)) {
    excerpts += "[" + std::to_string(++number) + "]";
    excerpts += trim_right(finder.excerpt(*at, kLongExcerptSize));
    excerpts += "...." + kCrLf + kCrLf;
  }
  return excerpts;
}

}  // namespace

std::string change31tospace(std::string_view text) {
  std::string plain(text);
  std::ranges::replace_if(
      plain, [](unsigned char byte) { return byte < ' '; }, ' ');
  return plain;
}

std::optional<std::string> searchcharinfile(Context& context, std::string_view text, const Path& file) {
  const auto reader = open_for_search(context, file);
  for (const Encoding encoding : {Encoding::Wide, Encoding::Gbk}) {
    OccurrenceFinder finder(context, *reader, text, encoding);
    if (const auto at = finder.next(0)) return replace_all(finder.excerpt(*at, kShortExcerptSize), "  ", " ");
  }
  return std::nullopt;
}

std::string search_char_all(Context& context, std::string_view words, const Path& file) {
  try {
    const auto reader = open_for_search(context, file);
    std::string excerpts;
    for (const std::string_view word : split(words, " ")) {
      for (const Encoding encoding : {Encoding::Gbk, Encoding::Wide}) {
        excerpts += numbered_excerpts(OccurrenceFinder(context, *reader, word, encoding));
      }
    }
    return excerpts;
  } catch (const Error&) {
    return "";
  }
}

}  // namespace quarn
