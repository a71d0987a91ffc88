// The statements of a program text, one to a line: comments dropped, continued lines joined, #define names replaced.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn::language {

struct SourceLine {
  std::size_t number = 0;  // of its first line in the text, from 1
  std::string text;        // never blank
};

std::vector<SourceLine> source_lines(std::string_view source);

}  // namespace quarn::language
