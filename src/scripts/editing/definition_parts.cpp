/*
 * Takes a definition's argument apart for its dialog and builds it again from the edited parts.
 * Parsing first settles the kind, because the prefix and suffix that enclose the name depend on
 * it. Building cleans the parts, fills in defaults and may ask the user, so its result can differ
 * from the text that was parsed.
 */
#include "scripts/editing/definition_parts.h"

#include <algorithm>

#include "core/host.h"
#include "definitions/script_definitions.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Kind = DefinitionParts::Kind;

bool wants_parentheses(Host& host, std::string_view value) {
  // a+b leads to the question, while 12 or (a+b) does not. The value replaces its uses as it
  // stands, so a following * would bind to b alone.
  if (value.starts_with('(') || value.ends_with(')') || find_any(value, "+-*/") == kNotFound) return false;
  const std::string lines[] = {"！！该式将原样直接替换之后的自定义字段。"_gbk, "请确定是否需将表达式用括号括起来。"_gbk,
                               "Y：用括号括起来  N:不括号"_gbk};
  return host.ask({.text = join(lines, "\n")}) == Answer::Yes;
}

}  // namespace

DefinitionParts DefinitionParts::parse(std::string_view argument) {
  DefinitionParts parts;
  const std::size_t set_end = find_text(argument, ">>");
  // The first ">>" must be the one before "=". In <<a>>:[b]=c it is followed by ":", so this is
  // not a record set definition.
  const bool is_set =
      argument.starts_with(script_set_prefix()) && set_end != kNotFound && set_end == find_text(argument, ">>=");
  if (!is_set) {
    if (const std::size_t end = find_text(argument, ">>:["); end != kNotFound) {
      // <<a>>:[b]=c leaves <<a>> as the reference and [b]=c to be parsed; the ":" belongs to
      // neither.
      parts.reference = argument.substr(0, end + 2);
      argument.remove_prefix(parts.reference.size() + 1);
    }
    parts.kind = argument.starts_with(script_condition_prefix()) ? Kind::Condition : Kind::Field;
  }

  // cut limits the length to what is there, so an argument shorter than the prefix is emptied
  // rather than overrun.
  argument.remove_prefix(cut(argument, parts.prefix().size()).size());
  const std::string separator = parts.suffix() + "=";
  parts.name = argument.substr(0, find_text(argument, separator));
  // Without a separator the name has taken the whole rest, and the clamped start leaves the value
  // empty.
  parts.value = argument.substr(std::min(parts.name.size() + separator.size(), argument.size()));
  return parts;
}

const std::string& DefinitionParts::prefix() const {
  if (kind == Kind::RecordSet) return script_set_prefix();
  return kind == Kind::Condition ? script_condition_prefix() : script_field_prefix();
}

std::string as_definition_name(std::string_view name) {
  std::string admitted;
  // Goes by whole characters, because the second byte of a GBK character can equal "[" or "]".
  for (const std::string_view character : characters(name)) {
    if (find_any(character, "?*><[]'\"") == kNotFound) admitted += character;
  }
  return admitted;
}

std::optional<std::string> definition_argument(Host& host, DefinitionParts parts) {
  // A line that ends in ")" would end the definition.
  for (std::string* part : {&parts.name, &parts.value, &parts.reference}) {
    *part = std::string(trim(replace_all(*part, kCrLf, " ")));
  }
  if (parts.name.empty()) return "";
  if (parts.kind == Kind::Field && parts.value.empty()) {
    host.message("请录入表达式或数据"_gbk);
    return std::nullopt;
  }
  // Only record sets and conditions get here without a value, as an empty field was turned down
  // above.
  if (parts.value.empty()) parts.value = parts.kind == Kind::RecordSet ? "<<>>" : ".t.";
  if (parts.kind == Kind::Field && wants_parentheses(host, parts.value)) parts.value = "(" + parts.value + ")";

  const bool has_reference = parts.kind != Kind::RecordSet && !parts.reference.empty();
  return (has_reference ? parts.reference + ":" : "") + parts.prefix() + parts.name + parts.suffix() + "=" +
         parts.value;
}

}  // namespace quarn
