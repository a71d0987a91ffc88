/*
 * Turns text into a sort or search code, character by character: single bytes become lower case,
 * and longer characters give their pinyin initial or stroke key.
 */
#include "core/text/character_codes.h"

#include "platform/text/chars.h"
#include "platform/text/collation.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string code_of(std::string_view character, CharacterCode code) {
  if (character.size() == 1) return lower(character);
  if (code == CharacterCode::PinyinInitial) {
    const char initial = pinyin_initial(character);
    return std::string(1, initial == 0 ? ' ' : initial);
  }
  const std::string key = stroke_key(character);
  // A character without a stroke key gets blanks as wide as the key of "一", so that it still takes
  // up room in the code.
  return key.empty() ? std::string(stroke_key("一"_gbk).size(), ' ') : key;
}

}  // namespace

std::string character_codes(std::string_view text, CharacterCode code) {
  std::string codes;
  for (const std::string_view character : characters(text)) codes += code_of(character, code);
  return codes;
}

}  // namespace quarn
