// What the accumulating calculator makes of the text in its work area.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "engine/functions/help_list.h"
#include "platform/value/value.h"

namespace quarn {

// What Enter sums: the text before the caret since its last empty line, without LFs.
std::string lines_to_sum(std::string_view before_caret);
// What goes at the end of text for a value that another window sends, so that it does not join the last term. After an
// operator it continues the expression; after a blank or a line break it is a term of its own already.
std::string sent_value_text(std::string_view text, std::string_view value);

struct Calculation {
  std::size_t terms = 0;
  std::optional<Value> result;  // nothing when the terms do not add up

  std::string type_caption() const;
  std::string result_text(int decimals) const;
  std::string terms_caption() const;
};

// Adds up the terms of text, leaving out those that cannot be evaluated.
Calculation calculate(Context& context, std::string_view text);

// The status line for a selection with that many terms: its lines, the sum of its plain numbers and its bytes.
std::string selection_summary(Context& context, std::string_view selection, std::size_t terms);

// The rows of the function palette, the custom functions last.
std::vector<FunctionHelp> calculator_functions(Context& context);

// An amount in capital numerals. Nothing when text is no number, or has more than 15 digits before its point.
std::optional<std::string> bigwrite(std::string_view text);

}  // namespace quarn
