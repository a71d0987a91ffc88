// Spelling a text in the codes of its Chinese characters.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

enum class CharacterCode {
  PinyinInitial,  // 张三 is typed "zs"
  StrokeKey,      // such codes sort bytewise in stroke order
};

// A double-byte character gives its code, or blanks when it has none; any other gives itself in lower case.
std::string character_codes(std::string_view text, CharacterCode code);

}  // namespace quarn
