// In-script definitions: the lines 段内自定义(…) that name a record set, a condition or a field expression for the
// script text below them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

class Host;

struct ScriptDefinition {
  std::string name;  // as a use writes it: <<*记录集.name>>, [*条件.name] or [*字段.name]
  std::string text;  // what replaces it

  // The name without its closing, so that its list of formal parameters ends it.
  std::string_view defined_name() const;

  friend bool operator==(const ScriptDefinition&, const ScriptDefinition&) = default;
};

// The definition that stands last in the script comes first.
using ScriptDefinitions = std::vector<ScriptDefinition>;

// How the names of the three kinds begin.
const std::string& script_set_prefix();
const std::string& script_condition_prefix();
const std::string& script_field_prefix();

struct AnalyzedScript {
  std::string text;  // without the definitions and without any LF: its lines end in CR
  ScriptDefinitions macrodim;
  std::vector<std::size_t> line_numbers;  // for each line of text, that of the script's line it was, both from 0
};

enum class ScriptUses { Keep, Expand };

// Takes the definitions out of a script. With ScriptUses::Expand each use is replaced by the nearest definition above
// it, and an unclosed or circular definition is reported and gives nothing. With ScriptUses::Keep there is always a
// result, whose text ends before an unclosed definition.
std::optional<AnalyzedScript> macroanalyze(Host& host, std::string_view script, ScriptUses uses);

// text with each defined name replaced, parameters included; other names stay. When text uses such names and there are
// no definitions, or a definition is circular, that is reported and text stays as it is.
std::string macroreplace(Host& host, const ScriptDefinitions& macrodim, std::string_view text);

}  // namespace quarn
