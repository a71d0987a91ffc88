// A line of a script on its way to becoming a statement of the generated program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// A value that is known only when its line runs.
struct EmbeddedValue {
  enum class Origin { Loop, ComputedPart };

  Origin origin;
  std::string expression;  // for a loop, an element of its array of texts
};

// Text in which each kSlot stands for the next of the values.
struct SlottedText {
  static constexpr char kSlot = '\x04';

  std::string text;
  std::vector<EmbeddedValue> values;

  static SlottedText of(EmbeddedValue value);
  SlottedText slice(std::size_t start, std::size_t size = std::string::npos) const;
  void replace(std::size_t start, std::size_t size, const SlottedText& replacement);
};

struct ScriptLine {
  enum class Kind {
    Statement,  // as the user wrote it
    Remark,     // the text behind the "*"
    Detected,   // a statement that is to be listed, not run
    LoopStart,  // the items of a loop that has not been expanded yet
    LoopEnd,
    LoopItems,  // the items of an expanded loop, which are the last argument of the call that head begins
    Generated,  // written by the translator, and final
  };

  Kind kind;
  SlottedText content;
  std::string head;
  std::size_t number = 0;  // of the line in the user's script that it comes from, counted from 1; 0 for none
};

using ScriptLines = std::vector<ScriptLine>;

}  // namespace quarn
