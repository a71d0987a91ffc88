/*
 * Takes the definitions written inside a script out of its text and puts their contents where
 * their names are used. macroanalyze works from the last definition back to the first: it cuts one
 * out, records it if it can be parsed and, when expanding, replaces names in the text that
 * follows. macroreplace applies recorded definitions to a given text. Both rely on expanded(),
 * which repeats until no script names are left or nothing more can be replaced, and gives up on
 * circular definitions.
 */
#include "definitions/script_definitions.h"

#include <algorithm>
#include <numeric>

#include "core/host.h"
#include "core/text/literals.h"
#include "core/text/scanning.h"
#include "engine/library/parameters.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// An expansion that nests deeper or grows larger than this can only be circular.
constexpr std::size_t kMaxNesting = 100;
constexpr std::size_t kMaxGrowth = 4'000'000;

bool uses_script_names(std::string_view text) {
  return contains(text, script_set_prefix()) || contains(text, script_field_prefix()) ||
         contains(text, script_condition_prefix());
}

std::string_view closing_of(std::string_view name) { return name.ends_with(">>") ? ">>" : "]"; }

// A definition [*字段.a(n)]=n+1 matches the use [*字段.a(5)]: the part "(5)" goes to
// with_actual_values. Where the closer does not follow the ")", the text is copied as it stands.
std::string with_parameterised_uses_replaced(std::string_view text, const ScriptDefinition& definition) {
  const std::string_view closer = closing_of(definition.name);
  const std::string_view name = definition.defined_name();
  const auto [base, formals] = takenamebeforep(name);
  if (formals.empty()) return std::string(text);

  const std::string opening = std::string(base) + "(";
  std::string result;
  std::size_t copied = 0;
  for (std::size_t use = find_text(text, opening); use != kNotFound;) {
    const std::size_t list = use + base.size();
    const std::size_t close = strfindnext(text, list, "(", ")");
    if (close != kNotFound && stands_at(text, close + 1, closer)) {
      result += text.substr(copied, use - copied);
      result += with_actual_values(definition.text, name, text.substr(list, close + 1 - list));
      copied = close + 1 + closer.size();
    }
    // Starting from list at the least moves the search past an opening that was no use. Uses
    // nested in the arguments are left to the next pass of expanded().
    use = find_text(text, opening, std::max(copied, list));
  }
  return result.append(text, copied);
}

// Nothing, after a message, when a definition is circular.
std::optional<std::string> expanded(Host& host, const ScriptDefinitions& macrodim, std::string text) {
  const std::size_t size_limit = text.size() + kMaxGrowth;
  for (std::size_t pass = 0; uses_script_names(text); ++pass) {
    bool replaced = false;
    // Newest first. macroanalyze records from the end of the script, so the newest is the one that
    // stands earliest there.
    for (auto definition = macrodim.rbegin(); definition != macrodim.rend(); ++definition) {
      const bool exact = contains(text, definition->name);
      std::string next = exact ? replace_all(text, definition->name, definition->text)
                               : with_parameterised_uses_replaced(text, *definition);
      // An exact name counts as replaced even if the text stays the same, so a definition that
      // consists of its own name runs into the pass limit instead of going unnoticed.
      if (!exact && next == text) continue;
      // With 3 definitions, pass 104, counted from 0, is the first to be refused.
      if (pass > kMaxNesting + macrodim.size() || next.size() > size_limit) {
        host.message("段内自定义直接或间接引用了自身:"_gbk + definition->name);
        return std::nullopt;
      }
      text = std::move(next);
      replaced = true;
    }
    if (!replaced) break;
  }
  return text;
}

std::optional<ScriptDefinition> parse_definition(std::string_view text) {
  if (text.starts_with(script_set_prefix())) {
    const std::size_t end = find_text(text, ">>=");
    if (end == kNotFound) return std::nullopt;
    // <<*记录集.a>>=b gives the name <<*记录集.a>> and the text <<b>>, which can stand as a record set
    // in place of the name.
    return ScriptDefinition{std::string(text.substr(0, end + 2)), "<<" + std::string(text.substr(end + 3)) + ">>"};
  }
  // The record set that the definition was written against may stand in front.
  const std::size_t colon = find_text(text, ":[*");
  if (colon != kNotFound && !text.starts_with("[*")) text.remove_prefix(colon + 1);
  const std::size_t end = find_text(text, "]=");
  if (end == kNotFound) return std::nullopt;
  return ScriptDefinition{std::string(text.substr(0, end + 1)), std::string(text.substr(end + 2))};
}

bool parentheses_balance(std::string_view text) {
  const std::string plain = transtringto1(text);
  return count_occurrences(plain, "(") == count_occurrences(plain, ")");
}

struct DefinitionAndRest {
  std::string_view definition;
  std::string_view rest;
};

// text follows a definition's "(". The definition ends with the first line that ends in ")"; blanks may follow that
// when it closes the definition's own parenthesis.
std::optional<DefinitionAndRest> split_off_definition(std::string_view text) {
  for (std::size_t line_end = 0; line_end < text.size();) {
    line_end = std::min(text.find('\r', line_end + 1), text.size());
    const std::string_view lines = trim_right(text.substr(0, line_end));
    if (!lines.ends_with(')')) continue;
    const std::string_view definition = lines.substr(0, lines.size() - 1);
    // In a line "[*字段.a]=f(x) " with a blank at the end, the part before the ")" is unbalanced, so
    // that ")" belongs to f and the search goes on.
    if (lines.size() == line_end || parentheses_balance(definition)) {
      return DefinitionAndRest{definition, text.substr(std::min(line_end + 1, text.size()))};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view ScriptDefinition::defined_name() const {
  return std::string_view(name).substr(0, name.size() - closing_of(name).size());
}

const std::string& script_set_prefix() { return "<<*记录集."_gbk; }
const std::string& script_condition_prefix() { return "[*条件."_gbk; }
const std::string& script_field_prefix() { return "[*字段."_gbk; }

std::optional<AnalyzedScript> macroanalyze(Host& host, std::string_view script, ScriptUses uses) {
  const std::string& opening = "\r段内自定义("_gbk;
  ScriptDefinitions macrodim;
  // The CR in front lets a definition on the first line match opening, which begins with CR.
  std::string text = "\r" + replace_all(script, "\n", "");
  // The CR in front stands before the script's first line.
  std::vector<std::size_t> line_numbers(std::ranges::count(text, '\r') + 1);
  std::iota(line_numbers.begin() + 1, line_numbers.end(), std::size_t{0});
  // Going backwards, the text after a definition holds no further ones. When expanding, it has
  // also had the later ones applied, so a name defined twice takes the definition nearest above
  // its use.
  for (std::size_t line; (line = find_last_text(text, opening)) != kNotFound;) {
    const auto parts = split_off_definition(std::string_view(text).substr(line + opening.size()));
    const std::size_t rest_start = parts ? text.size() - parts->rest.size() : text.size();
    const auto first_gone = line_numbers.begin() + std::ranges::count(text.substr(0, line + 1), '\r');
    line_numbers.erase(first_gone, first_gone + std::ranges::count(text.substr(line + 1, rest_start - line - 1), '\r'));
    if (!parts && uses == ScriptUses::Expand) {
      host.message("段内自定义缺少结尾的右括号:"_gbk + text.substr(line + 1, text.find('\r', line + 1) - line - 1));
      return std::nullopt;
    }
    // When not expanding, a definition that is not closed takes the rest of the script with it.
    std::optional<std::string> rest(parts ? parts->rest : "");
    if (auto definition = parse_definition(parts ? parts->definition : "")) macrodim.push_back(std::move(*definition));
    if (uses == ScriptUses::Expand) rest = expanded(host, macrodim, std::move(*rest));
    if (!rest) return std::nullopt;
    text = text.substr(0, line + 1) + *rest;
  }
  line_numbers.erase(line_numbers.begin());
  return AnalyzedScript{text.substr(1), std::move(macrodim), std::move(line_numbers)};
}

std::string macroreplace(Host& host, const ScriptDefinitions& macrodim, std::string_view text) {
  if (macrodim.empty() && uses_script_names(text)) {
    host.message("找不到脚本内段内自定义记录集/字段/条件的定义，请检查"_gbk);
  }
  // A circular definition leaves the text as it was passed in.
  return expanded(host, macrodim, std::string(text)).value_or(std::string(text));
}

}  // namespace quarn
