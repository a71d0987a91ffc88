/*
 * Converts the text to UTF-8 once, at construction, so that the noexcept what() converts nothing.
 */
#include "platform/text/error.h"

#include <utility>

#include "platform/text/gbk.h"

namespace quarn {

Error::Error(ErrorCode code, std::string text) : code_(code), text_(std::move(text)), utf8_(to_utf8(text_)) {}

}  // namespace quarn
