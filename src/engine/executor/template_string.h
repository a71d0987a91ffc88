// Template strings: double-quoted literals in which {{expression}} stands for that value on each record.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

struct TemplateString {
  enum class Kind { None, Unclosed, Complete };

  Kind kind = Kind::None;
  // Of the literal with its quotes. A template may hold double quotes of its own.
  std::size_t size = 0;
  // The texts and expressions in turn, as an expression list: "A{{f}}B" gives "A",f,"B".
  std::string list;
};

// The template string that text begins with.
TemplateString template_string_at(std::string_view text);

}  // namespace quarn
