// Writing text with embedded values as code that fills them in when it runs. Inside a literal, a value always stays
// data: no quote in it can change the statement.
#pragma once

#include <string>

#include "scripts/translator/script_line.h"

namespace quarn {

// An expression that gives the text, with the display text of each value in its place.
std::string text_expression(const SlottedText& text);

// The statement itself. Outside its literals, a loop's value becomes part of the source, unless the line ends in a
// quote or "]".
std::string statement_code(const SlottedText& statement);

// An expression that gives the source text of expression, to be evaluated in its turn.
std::string source_expression(SlottedText expression);

}  // namespace quarn
