/*
 * Turns a comma-separated list of field definitions into an empty table, and a span of fields back
 * into such a list. Reading narrows step by step: the list is split outside parentheses, a
 * definition is cut into name, type letter and sizes, and the sizes are tested against the type
 * before a Field is made. A refusal at any step travels up as nullopt, so a partly built table
 * never comes out.
 */
#include "editor/files/structure_text.h"

#include <charconv>

#include "core/text/scanning.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// The numbers of "(10,2)"; none for an empty text, and nothing for any other.
std::optional<std::vector<int>> parse_sizes(std::string_view text) {
  std::vector<int> sizes;
  if (text.empty()) return sizes;
  if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
  for (const std::string_view item : split(text.substr(1, text.size() - 2), ",")) {
    const std::string_view digits = trim(item);
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, sizes.emplace_back());
    // from_chars stops at the first character that is no digit, so the stopping place is tested
    // too: "8x" yields 8 but is refused.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  }
  return sizes;
}

// A missing size counts as 0, which refuses a bare C or N.
std::optional<Field> field_of(std::string_view name, FieldType type, const std::vector<int>& sizes) {
  const int width = sizes.empty() ? 0 : sizes[0];
  const int decimals = sizes.size() < 2 ? 0 : sizes[1];
  switch (type) {
    case FieldType::Text:
      if (width < 1 || width > kMaxTextWidth || decimals != 0) return std::nullopt;
      return Field::text(name, width);
    case FieldType::Number:
    case FieldType::Float:
      // Decimals from 0 up to width - 1 also force a positive width: N(10,2) passes, N(2,2) and
      // N(0) do not.
      if (width > kMaxNumberWidth || decimals < 0 || decimals >= width) return std::nullopt;
      return Field::number(name, width, decimals);
    case FieldType::Date:
    case FieldType::DateTime:
    case FieldType::Logical:
      // Sizes given for these types are ignored, not refused, because structure_text writes a
      // width for them as well.
      return Field{upper(name), type, fixed_width(type)};
    case FieldType::Memo:
      return Field::memo(name);
    default:
      return std::nullopt;
  }
}

std::optional<Field> parse_definition(std::string_view text) {
  const std::size_t blank = find_text(text, " ");
  if (blank == kNotFound || !is_field_name(text.substr(0, blank))) return std::nullopt;
  const std::string type = upper(trim(text.substr(blank)));
  // What follows the type letter must be sizes or nothing, so "Date" fails on "ATE".
  const std::optional<std::vector<int>> sizes = parse_sizes(trim(std::string_view(type).substr(1)));
  if (!sizes || sizes->size() > 2) return std::nullopt;
  return field_of(text.substr(0, blank), static_cast<FieldType>(type.front()), *sizes);
}

}  // namespace

std::optional<Table> parse_structure_text(std::string_view text) {
  std::vector<Field> fields;
  for (const std::string_view item : split_top_level(text)) {
    const std::optional<Field> field = parse_definition(trim(item));
    if (!field) return std::nullopt;
    fields.push_back(*field);
  }
  try {
    return Table(fields);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string structure_text(std::span<const Field> fields) {
  std::vector<std::string> items;
  for (const Field& stored : fields) {
    const Field field = stored.standard();
    const std::string decimals = field.decimals == 0 ? "" : "," + std::to_string(field.decimals);
    items.push_back(field.name + " " + static_cast<char>(field.type) + "(" + std::to_string(field.width) + decimals +
                    ")");
  }
  return join(items, ",");
}

}  // namespace quarn
