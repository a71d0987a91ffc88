// Finding the places in a loop's body that take the values of each run.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "scripts/translator/script_line.h"

namespace quarn {

struct LoopMarker {
  std::string text;
  EmbeddedValue value;
};

// Replaces the markers by their values, the longest first and ignoring case. They are sought in remarks, in the items
// of inner loops, in a quoted value that ends its line, and in parentheses that end it or are followed by a blank.
void place_markers(std::span<ScriptLine> body, std::vector<LoopMarker> markers);

}  // namespace quarn
