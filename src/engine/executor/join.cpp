#include "engine/executor/join.h"

#include "core/context.h"
#include "core/settings/settings.h"
#include "core/text/scanning.h"
#include "engine/evaluation.h"
#include "engine/failure.h"
#include "platform/table/key_index.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kPairSeparator = "<=>";

std::pair<std::string_view, std::string_view> sides_of(std::string_view key_pair) {
  const std::size_t at = find_outside_literals(key_pair, kPairSeparator);
  if (at == kNotFound) return {trim(key_pair), {}};
  return {trim(key_pair.substr(0, at)), trim(key_pair.substr(at + kPairSeparator.size()))};
}

JoinKey record_number_key(const Table& table) { return {.text = "recno()", .rows = table.row_count()}; }

std::optional<JoinKey> field_key(const Table& table, std::string_view name) {
  const auto index = table.find(name);
  if (!index) return std::nullopt;
  return JoinKey{std::string(name), table.column(*index), table.row_count()};
}

// A key as written: nothing when it cannot be evaluated, and the caller falls back to another key. A key that is not
// finite on some record, itself or in a set's column or a template that it reads, would match those records with each
// other, or by another key than the one written: it keeps its messages for the caller, which fails the run with them.
struct WrittenKey {
  std::optional<JoinKey> key;
  std::vector<std::string> not_finite;

  bool evaluates() const { return key || !not_finite.empty(); }
};

WrittenKey written_key(Engine& engine, const Table& table, std::string_view text) {
  if (text.empty()) return {};
  if (equal_ignoring_case(text, "recno()") || text == "____记录号"_gbk) return {record_number_key(table)};
  // Keys match whatever their trailing blanks, so trim(field) is the field.
  constexpr std::string_view kTrim = "trim(";
  const bool trimmed = begins_with(text, kTrim, Case::Ignore) && text.ends_with(')');
  if (auto key = field_key(table, trimmed ? text.substr(kTrim.size(), text.size() - kTrim.size() - 1) : text))
    return {key};

  const CapturedMessages unheard(engine);
  const std::size_t not_finite_before = engine.not_finite_failures;
  try {
    return {JoinKey{std::string(text), computed_column(engine, table, text), table.row_count()}};
  } catch (const Failed&) {
    // Unheard so far: finite() tells it, and counts it again, when the key is used.
    const bool was_not_finite = engine.not_finite_failures != not_finite_before;
    engine.not_finite_failures = not_finite_before;
    if (was_not_finite) return {.not_finite = unheard.texts()};
  } catch (const Error&) {
    engine.not_finite_failures = not_finite_before;
  }
  return {};
}

// The key, when it is finite; otherwise its messages are told and the run fails.
const std::optional<JoinKey>& finite(Engine& engine, const WrittenKey& written) {
  if (written.not_finite.empty()) return written.key;
  for (const std::string& message : written.not_finite) engine.report(message);
  ++engine.not_finite_failures;
  throw NotFinite();
}

std::optional<Join> field_join(const Table& table, const Table& set, std::string_view name) {
  const auto own = field_key(table, name);
  const auto other = field_key(set, name);
  if (!own || !other) return std::nullopt;
  return Join{*own, *other};
}

Join element_join(Engine& engine, const Table& table, const Table& set) {
  return field_join(table, set, engine.context().settings.jbxx_key)
      .value_or(Join{record_number_key(table), record_number_key(set)});
}

// Dates and date-times count as one type.
ValueType key_type(const JoinKey& key) {
  const ValueType type = key.column ? key.column->field().value_type() : ValueType::Number;
  return type == ValueType::DateTime ? ValueType::Date : type;
}

// The message for keys that cannot be compared.
std::string tjerrhandle1(const Join& join, std::string_view set_name) {
  return "tjerrhandle1:key1,key2关键字段出错:"_gbk + join.table.text + "\n" + "相关数据表:<<"_gbk +
         std::string(set_name) + ">>\n" + "出错原因:"_gbk + "两侧关键字的数据类型不一致"_gbk + "\n" + "代码段:"_gbk +
         join.table.text + std::string(kPairSeparator) + join.set.text;
}

Rows partners_by_record_number(const Join& join) {
  Rows partners(join.table.rows);
  for (Row row = 0; row < partners.size(); ++row) {
    const std::int64_t partner = row + join.set.record_offset;
    partners[row] = partner >= 0 && partner < join.set.rows ? static_cast<Row>(partner) : kNoRow;
  }
  return partners;
}

}  // namespace

Column JoinKey::cells() const {
  if (column) return *column;
  Column numbers(Field::number("_", kMaxNumberWidth), rows);
  for (Row row = 0; row < rows; ++row) numbers.set_number(row, std::int64_t{row} + 1 - record_offset);
  return numbers;
}

bool Join::types_agree() const { return key_type(table) == key_type(set); }

Join default_join(Engine& engine, const Table& table, const Table& set) {
  return field_join(table, set, "关联"_gbk).value_or(element_join(engine, table, set));
}

Join join_by(Engine& engine, const Table& table, const Table& set, std::string_view key_pair) {
  const auto [table_side, set_side] = sides_of(key_pair);
  if (table_side.empty() && set_side.empty()) return default_join(engine, table, set);
  const WrittenKey own = written_key(engine, table, table_side);
  const WrittenKey other = own.evaluates() ? written_key(engine, set, set_side) : WrittenKey();
  if (!other.evaluates()) return element_join(engine, table, set);
  return Join{*finite(engine, own), *finite(engine, other)};
}

// The key as the caller wrote it.
JoinKey uniqueness_key(Engine& engine, const Table& table, std::string_view key_pair) {
  return finite(engine, written_key(engine, table, sides_of(key_pair).first))
      .value_or(element_join(engine, table, table).table);
}

Rows partners_of(Engine& engine, const Join& join, std::string_view set_name) {
  if (!join.types_agree()) fail(engine, tjerrhandle1(join, set_name));
  if (!join.table.column && !join.set.column) return partners_by_record_number(join);
  return KeyIndex(join.set.cells()).partners(join.table.cells());
}

Rows first_record_partners(const Table& table, const Table& set) {
  return Rows(table.row_count(), set.row_count() > 0 ? 0 : kNoRow);
}

}  // namespace quarn
