// The argument of 段内自定义(…), in the parts in which its dialog shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

class Host;

struct DefinitionParts {
  enum class Kind { RecordSet, Condition, Field };

  static DefinitionParts parse(std::string_view argument);

  // What stands before and behind the name.
  const std::string& prefix() const;
  std::string suffix() const { return kind == Kind::RecordSet ? ">>" : "]"; }

  Kind kind = Kind::RecordSet;
  std::string name;
  std::string value;
  std::string reference;  // the record set that a condition or field is written against
};

// name without the characters that would end it in a use.
std::string as_definition_name(std::string_view name);

// The statement's argument, after the user has been asked about a field's parentheses. Empty when there is no name;
// nothing, after a message, when a field has no value.
std::optional<std::string> definition_argument(Host& host, DefinitionParts parts);

}  // namespace quarn
