/*
 * Checks which keys the script editor admits around generated blocks, and where an inserted block
 * goes. Scripts are written with marks for caret and selection, and Marked turns them into the GBK
 * text and byte offsets that the editing functions take. A block lies between two lines that begin
 * with a star. The first test asks about single keys, the second applies the returned edit and
 * compares the whole script.
 */
#include "scripts/editing/block_location.h"

#include <gmock/gmock.h>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A script written with "\n" for a line end, "|" for the caret and perhaps a second one for the selection's end.
struct Marked {
  explicit Marked(std::string_view utf8) : text(with_crlf(to_gbk(utf8))), caret(find_text(text, "|")) {
    // The caret mark goes first, so the offset found for the second mark already fits the text
    // without it. A script needs at least one mark.
    text.erase(caret, 1);
    if (const std::size_t end = find_text(text, "|"); end != kNotFound) {
      text.erase(end, 1);
      selected = end - caret;
    }
  }

  // Must stay declared before caret: members are initialised in this order, and caret is searched
  // for in text.
  std::string text;
  std::size_t caret;
  std::size_t selected = 0;
};

std::string after_insertion(std::string_view script, std::string_view text, AtBlock at_block) {
  Marked marked(script);
  const ScriptEdit edit = addedittext(marked.text, marked.caret, with_crlf(text), at_block);
  return to_utf8(replace_all(marked.text.replace(edit.start, edit.removed, edit.inserted), kCrLf, "\n"));
}

TEST(BlockLocation, KeysCannotChangeAPartOfABlock) {
  using enum EditingKey;
  // Delete just before a block would join its first line to the one above, so it is refused, while
  // Enter before a block only moves it down. A selection that ends inside a block is refused, but
  // one that covers it whole may go. Without a closing star there is no block to protect.
  const struct {
    const char* script;
    EditingKey key;
    bool admitted;
  } cases[] = {
      {"x|\n*\n清空文件(\"a\")\n*", Character, true},
      {"x|\n*\n清空文件(\"a\")\n*", Delete, false},
      {"x|\n*remark\ny\n*", Delete, true},
      {"x\n|*\n清空文件(\"a\")\n*", Character, false},
      {"x\n|*\n清空文件(\"a\")\n*", Enter, true},
      {"x\n|*\n清空文件(\"a\")\n*", Delete, false},
      {"x\n*\n清空文件(\"|a\")\n*", Backspace, false},
      {"x\n*\n清空文件(\"a\")\n|*", Enter, false},
      {"x\n*\n清空文件(\"a\")\n*|", Character, true},
      {"x\n*|remark", Backspace, false},
      {"|*\n清空文件(\"a\")\n*", Enter, true},
      {"|x\n*\n清空|文件(\"a\")\n*", Delete, false},
      {"|x\n*\n清空文件(\"a\")\n*|", Delete, true},
      {"x\n*\n清空文件(\"|a\")", Character, true},
      {"x  |", Character, true},
  };
  for (const auto& [script, key, admitted] : cases) {
    const Marked marked(script);
    EXPECT_EQ(key_is_admitted(marked.text, marked.caret, marked.selected, key), admitted)
        << script << " key " << static_cast<int>(key);
  }
}

TEST(BlockLocation, AnInsertionTouchesNothingButItsBlock) {
  // The line *next closes the first block and opens the second. Replacing the first must keep next
  // and the second block, and inserting after it must give the first block a closing star of its
  // own.
  const char* two_blocks = "x\n*\n清空|文件(\"a\")\n*next\n清空文件(\"b\")\n*";
  EXPECT_EQ(after_insertion(two_blocks, "\n*\nnew\n*", AtBlock::Replace), "x\n*\nnew\n*next\n清空文件(\"b\")\n*");
  EXPECT_EQ(after_insertion(two_blocks, "\nnew\n", AtBlock::InsertAfter),
            "x\n*\n清空文件(\"a\")\n*\nnew\n\n*next\n清空文件(\"b\")\n*");
  EXPECT_EQ(after_insertion("*r|\n清空文件(\"a\")\n*", "\n*\nnew\n*", AtBlock::Replace), "\n*\nnew\n*");
  // A block that was never closed is replaced only up to the caret's line, so y stays.
  EXPECT_EQ(after_insertion("x\n*\n清空文件(\"a\")|\ny", "\n*\nnew\n*", AtBlock::Replace), "x\n*\nnew\n*\ny");
}

}  // namespace
}  // namespace quarn
