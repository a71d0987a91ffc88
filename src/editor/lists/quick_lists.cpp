#include "editor/lists/quick_lists.h"

#include "core/host.h"
#include "core/text/scanning.h"
#include "editor/lists/value_choices.h"
#include "editor/open_documents.h"
#include "engine/evaluation.h"
#include "engine/record_sets.h"
#include "engine/string_lists.h"
#include "platform/table/groups.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct ListDefinition {
  std::string_view field;
  std::string_view expression;
  bool restricted = false;
  bool dynamic = false;
};

bool take_star(std::string_view& text) {
  const bool starred = text.starts_with('*');
  if (starred) text.remove_prefix(1);
  return starred;
}

std::optional<ListDefinition> parse_definition(std::string_view item) {
  const std::size_t equals_sign = find_text(item, "=");
  if (equals_sign == kNotFound) return std::nullopt;
  ListDefinition definition{.field = item.substr(0, equals_sign),
                            .expression = trim_left(item.substr(equals_sign + 1))};
  definition.restricted = take_star(definition.field);
  definition.dynamic = take_star(definition.expression);
  return definition;
}

bool is_string_list(std::string_view expression) { return expression.starts_with("字符串列表("_gbk); }

// Whether the list has one value for each record of a set or item of a string list, not for each row of the table.
bool brings_own_rows(std::string_view expression) { return expression.starts_with("<<") || is_string_list(expression); }

std::optional<Table> own_rows(Engine& engine, std::string_view expression) {
  return parsejlj(engine, replacestringlist(engine, expression));
}

std::string_view own_rows_text(std::string_view expression) {
  const std::size_t last = is_string_list(expression) ? kNotFound : strfindnext(expression, 0, "<<", ">>");
  return last == kNotFound ? expression : expression.substr(0, last + 1);
}

// The records of a set take the table's structure, so that the expression may read its fields as well.
std::optional<Table> rows_for_static_list(Document& document, const Table& rows, std::string_view expression) {
  if (!brings_own_rows(expression)) return rows;
  const std::optional<Table> records = own_rows(document.engine(), expression);
  if (!records) {
    document.context().host.message("不能使用来自该记录集"_gbk + std::string(own_rows_text(expression)) +
                                    "的字段值快捷输入序列"_gbk);
    return std::nullopt;
  }
  Table shaped(rows.fields());
  try {
    shaped.append_records(*records);
  } catch (const Error&) {
    return std::nullopt;  // a number does not fit, and the caller reports the item
  }
  return shaped;
}

// Blank rows without a key field, each of which meets the record of its own number.
std::optional<Table> rows_for_dynamic_list(Document& document, std::string_view expression) {
  if (!brings_own_rows(expression)) return document.visible_records();
  const std::optional<Table> records = own_rows(document.engine(), expression);
  if (!records) return std::nullopt;
  return Table({Field::text("__b__a", 1)}, records->row_count());
}

std::optional<Column> static_values(Document& document, const Table& rows, std::string_view expression) {
  const std::optional<Table> base = rows_for_static_list(document, rows, expression);
  const std::optional<Column> values = base ? compute_column(document.engine(), *base, expression) : std::nullopt;
  if (!values || is_string_list(expression)) return values;
  return values->pick(group_rows_sorted({&*values, 1}, base->undeleted_rows(), Collation::Pinyin).first_rows);
}

std::optional<QuickInputList> make_list(Document& document, const Table& rows, const ListDefinition& definition) {
  const std::string expression(definition.expression);
  if (definition.dynamic) {
    return QuickInputList{.restricted = definition.restricted,
                          .values = [&document, expression] { return createfieldmissleontime(document, expression); }};
  }
  const std::optional<Column> values = static_values(document, rows, expression);
  if (values) return QuickInputList{.restricted = definition.restricted, .values = [values] { return values; }};
  document.context().host.message("字段值快捷输入序列表达式:"_gbk + std::string(definition.field) + "=" + expression +
                                  "无法解析"_gbk);
  return std::nullopt;
}

}  // namespace

void apply_quick_lists(Document& document, const Table& rows) {
  const AsCurrentEditor acting(document);
  for (std::size_t column = 0; column < document.columns().size(); ++column) document.column(column).quick_list.reset();
  for (const std::string_view item : split_top_level(document.accessory.misslestr)) {
    const std::optional<ListDefinition> definition = parse_definition(item);
    const std::optional<std::size_t> column =
        definition ? document.gridexistfieldnumber(definition->field) : std::nullopt;
    if (column && document.column(*column).name == definition->field) {
      document.column(*column).quick_list = make_list(document, rows, *definition);
    }
  }
}

void define_quick_lists(Document& document, std::string_view definitions) {
  if (trim(definitions) != trim(document.accessory.misslestr)) {
    document.accessory.misslestr = trim(definitions);
    document.set_changed();
  }
  apply_quick_lists(document, document.visible_records());
}

std::optional<Column> createfieldmissleontime(Document& document, std::string_view expression) {
  const AsCurrentEditor acting(document);
  const std::optional<Table> rows = rows_for_dynamic_list(document, expression);
  const std::optional<Column> values = rows ? compute_column(document.engine(), *rows, expression) : std::nullopt;
  if (!values) return std::nullopt;
  return distinct_choices(*values, rows->all_rows())->values;
}

}  // namespace quarn
