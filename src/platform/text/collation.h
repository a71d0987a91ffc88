// The orders of text.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

enum class Collation {
  Pinyin,  // ASCII by code, then other symbols by code, then Chinese characters by their reading
  Bytes,
};

// How one run compares texts.
struct Comparison {
  Collation collation = Collation::Pinyin;
  // Without it, "=" holds when the left text begins with the right one.
  bool exact = true;
};

// Negative, zero or positive. The shorter text counts as padded with blanks; zero only for texts equal in that sense.
int compare_text(std::string_view a, std::string_view b, Collation collation);

// Writes text.size() bytes to out, such that keys of equally long texts sort bytewise as compare_text sorts the texts.
void write_sort_key(std::string_view text, Collation collation, char* out);

// The lower-case initial of a Chinese character's usual reading; 0 for any other character.
char pinyin_initial(std::string_view character);
// A key that sorts Chinese characters in stroke order; empty for any other character.
std::string stroke_key(std::string_view character);

}  // namespace quarn
