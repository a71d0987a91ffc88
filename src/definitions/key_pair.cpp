/*
 * Splits a key pair into its two sides and checks that they can relate two tables. Each side is
 * evaluated against its own table to learn the resulting field, and then the two fields are
 * compared. A failed check is reported to the user here, so callers need no message of their own.
 */
#include "definitions/key_pair.h"

#include "core/tables/field_tests.h"
#include "core/text/scanning.h"
#include "engine/engine.h"
#include "engine/expression_list.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The message in check_key_pair states this limit in words, so the two must change together.
constexpr int kMaxKeyWidth = 100;

// The field that would hold the expression's values; nothing when it cannot be computed.
std::optional<Field> key_field(Engine& engine, const Table& table, std::string_view expression) {
  // Evaluates over an empty pick of the table, because the type and width of the resulting field
  // are all that is needed.
  const std::optional<ListTable> list = strtosjk(engine, table.pick({}), expression, {.columns = ListColumns::Items});
  if (!list || list->table.column_count() == 0) return std::nullopt;
  return list->table.field(0);
}

std::string type_text(const std::optional<Field>& field) {
  return field ? valuetypecndtl(field->value_type()) : valuetypecndtl("U");
}

// Width matters for text keys alone, and a width of exactly 100 still passes.
bool too_wide(const Field& field) { return field.value_type() == ValueType::Text && field.width > kMaxKeyWidth; }

}  // namespace

KeyPairSides KeyPairSides::parse(std::string_view key_pair) {
  constexpr std::string_view kSign = "<=>";
  const std::size_t sign = find_outside_literals(key_pair, kSign);
  // With "x<=>y<=>z", side A is "x" and side B is "y<=>z".
  if (sign == kNotFound) return {std::string(key_pair), {}};
  return {std::string(key_pair.substr(0, sign)), std::string(key_pair.substr(sign + kSign.size()))};
}

bool check_key_pair(Engine& engine, const KeyPairSides& sides, const Table& table_a, const Table& table_b) {
  const std::optional<Field> a = key_field(engine, table_a, sides.a);
  const std::optional<Field> b = key_field(engine, table_b, sides.b);
  // The tests for missing fields come first, since the comparison and the width check below
  // dereference both.
  if (!a || !b || a->value_type() != b->value_type()) {
    engine.report("第一个表的表达式:"_gbk + sides.a + " 的值类型为"_gbk + type_text(a) + "\n第二个表的表达式:"_gbk +
                  sides.b + " 的值类型为"_gbk + type_text(b) + "\n请使两个表达式的字段类型相同"_gbk);
    return false;
  }
  if (too_wide(*a) || too_wide(*b)) {
    engine.report("各字符型关联字段的本身长度不能超过100字节(半角字)，请修改相关数据表中字段的长度"_gbk);
    return false;
  }
  return true;
}

}  // namespace quarn
