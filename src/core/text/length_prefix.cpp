/*
 * Converts lengths to and from two little-endian bytes; lenchr only looks at its bytes, while
 * fxxsread moves the caller's view forward and copies nothing.
 */
#include "core/text/length_prefix.h"

#include "platform/files/little_endian.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {

std::string chrlen(std::size_t length) {
  if (length > kMaxPrefixedLength) throw Error(ErrorCode::TooLarge, "内容超过65535字节，无法保存"_gbk);
  return to_little_endian(length, 2);
}

std::size_t lenchr(std::string_view bytes) { return from_little_endian(bytes.substr(0, 2)); }

std::string_view fxxsread(std::string_view& bytes, std::size_t count) {
  const std::string_view taken = bytes.substr(0, count);
  // count may exceed what is left, and remove_prefix must not.
  bytes.remove_prefix(taken.size());
  return taken;
}

}  // namespace quarn
