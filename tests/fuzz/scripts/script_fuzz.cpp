// The input is a process script: translated as a run and a detection would, indexed, and taken apart into blocks as
// the editor does when the caret is in one.
#include "engine/engine.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/error.h"
#include "scripts/editing/block_location.h"
#include "scripts/editing/script_index.h"
#include "scripts/format/blocks.h"
#include "scripts/translator/translator.h"

namespace quarn {
namespace {

constexpr std::size_t kCaretPlaces = 16;

void read_blocks(Engine& engine, std::string_view script) {
  for (std::size_t caret = 0; caret <= script.size(); caret += 1 + script.size() / kCaretPlaces) {
    const std::optional<LocatedBlock> block = analyze(script, caret);
    if (!block) continue;
    fuzz_check(block->start <= block->end && block->end <= script.size(), "a block lies inside the script");
    const std::string_view text = block->text_in(script);
    read_one_line_block(text);
    read_block(engine.context().interpreter, text);
  }
}

}  // namespace

void fuzz_one_input(std::string_view script) {
  static Engine engine(fuzz_core().context);
  const std::vector<std::string> prefixes{"?", "a"};
  translate_script(engine, script);
  translate_for_detection(engine, script, prefixes);
  remarkindex(engine, script);
  read_blocks(engine, script);
}

}  // namespace quarn
