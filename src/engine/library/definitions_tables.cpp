/*
 * Converts the definitions library to its four tables and back. A named set or condition is one
 * row, but an extended field is spread over several, one for each entry or rule, and a Gatherer
 * brings these together again on reading. On writing, the extended fields are sorted as copies, so
 * the library itself is not touched. The readers and writers here must agree on the column names,
 * the custom mark and the separator before the key pair.
 */
#include "engine/library/definitions_tables.h"

#include <algorithm>
#include <map>

#include "core/text/display_text.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A custom field is a row whose flag is this mark and a type letter, and whose value is its expression and key pair.
constexpr char kCustomMark = '\x12';
// Divides the one cell that holds both the expression and the key pair of a custom field.
constexpr char kBeforeKeyPair = '\x02';

// Refers to the table without owning it, so the table must outlive the row.
class StoredRow {
 public:
  StoredRow(const Table& table, Row row) : table_(table), row_(row) {}

  std::string text(std::string_view field) const { return e_s2(table_.value(row_, field)); }
  Date last_used() const { return table_.value(row_, "访问日期"_gbk).date(); }

 private:
  const Table& table_;
  Row row_;
};

// Columns are looked up by name only when a row is read, so a table without live rows is never
// asked for a column it may lack.
std::vector<StoredRow> live_rows(const Table& table) {
  std::vector<StoredRow> rows;
  for (const Row row : table.undeleted_rows()) rows.emplace_back(table, row);
  return rows;
}

// Gathers the rows of each extended field, wherever they stand, into one definition.
template <typename Definition>
class Gatherer {
 public:
  // Rows with the same reference() share a definition, which takes the place of its first row and
  // the latest of their dates. Rows for A, B, A give A and B, with the third row going to A. The
  // result is valid only until the next call, which may make the vector grow.
  Definition& definition_for(Definition head, const StoredRow& row) {
    // The key is built before head is moved away below, and the current size is the index that a
    // new definition will get. An index stays right when the vector moves its elements; a pointer
    // would not.
    const auto [known, added] = positions_.try_emplace(head.reference(), definitions_.size());
    if (added) definitions_.push_back(std::move(head));
    Definition& definition = definitions_[known->second];
    definition.last_used = std::max(definition.last_used, row.last_used());
    return definition;
  }
  // To be called last: the positions still refer to the definitions that have been moved out.
  std::vector<Definition> take() { return std::move(definitions_); }

 private:
  std::vector<Definition> definitions_;
  std::map<std::string, std::size_t> positions_;
};

std::vector<ValueGrouping> read_value_groupings(const Table& table) {
  Gatherer<ValueGrouping> groupings;
  for (const StoredRow& row : live_rows(table)) {
    ValueGrouping& grouping = groupings.definition_for({row.text("字段"_gbk), row.text("组名"_gbk)}, row);
    grouping.entries.push_back({row.text("字段值"_gbk), row.text("分组标志"_gbk)});
  }
  return groupings.take();
}

ComputedField::Custom read_custom(std::string_view value, std::string_view flag) {
  // A value without the separator is all expression and has an empty key pair.
  const std::size_t mark = value.find(kBeforeKeyPair);
  // The flag must not be empty, as its first character is skipped; the caller has already found
  // the custom mark there.
  return {.expression = std::string(trim(value.substr(0, mark))),
          .key_pair = std::string(mark == kNotFound ? "" : trim(value.substr(mark + 1))),
          .type_letter = std::string(flag.substr(1))};
}

std::vector<ComputedField> read_computed_fields(const Table& table) {
  Gatherer<ComputedField> fields;
  for (const StoredRow& row : live_rows(table)) {
    ComputedField& field = fields.definition_for({row.text("组名"_gbk)}, row);
    const std::string value = row.text("字段值"_gbk);
    const std::string flag = row.text("分组标志"_gbk);
    if (flag.starts_with(kCustomMark)) {
      // If a field has several custom rows, the first one counts.
      if (!field.custom) field.custom = read_custom(value, flag);
    } else if (!is_blank(value) || !is_blank(flag)) {
      field.rules.push_back({value, flag});
    }
  }
  return fields.take();
}

Field name_field(std::string_view name) { return Field::text(name, kMaxDefinitionNameSize); }
Field flag_field() { return Field::text("分组标志"_gbk, kMaxGroupFlagSize); }
Field date_field() { return Field::date("访问日期"_gbk); }

// Takes the definitions by value, so that callers can sort and alter them freely. The sort is
// stable: definitions with equal keys keep the library's order.
template <typename Definition, typename Key>
std::vector<Definition> sorted_by(std::vector<Definition> definitions, Key key) {
  std::ranges::stable_sort(definitions, [&](const Definition& a, const Definition& b) {
    return compare_text(key(a), key(b), Collation::Pinyin) < 0;
  });
  return definitions;
}

Table sets_table(const std::vector<NamedSet>& sets) {
  Table table({name_field("记录集名称"_gbk), Field::memo("记录集"_gbk), date_field()});
  // The cells are matched to the columns by position, here and in the other tables, so both lists
  // must change together.
  for (const NamedSet& set : sets) table.append({set.name, set.text, set.last_used});
  return table;
}

Table conditions_table(const std::vector<NamedCondition>& conditions) {
  Table table({name_field("条件名称"_gbk), Field::memo("条件"_gbk), Field::memo("字段范围"_gbk), date_field()});
  for (const NamedCondition& named : conditions) {
    table.append({named.name, named.text, named.field_range, named.last_used});
  }
  return table;
}

// In both of these tables an extended field without rows of its own gets a blank one, or it would be lost.
Table value_groupings_table(const std::vector<ValueGrouping>& groupings) {
  Table table({Field::text("字段"_gbk, kMaxFieldNameSize), name_field("组名"_gbk),
               Field::text("字段值"_gbk, kMaxGroupedValueSize), flag_field(), date_field()});
  for (ValueGrouping& grouping : sorted_by(groupings, [](const auto& each) { return each.field + each.name; })) {
    // The blank entry goes into the sorted copy only.
    if (grouping.entries.empty()) grouping.entries.emplace_back();
    for (const auto& [value, flag] : grouping.entries) {
      table.append({grouping.field, grouping.name, value, flag, grouping.last_used});
    }
  }
  return table;
}

Table computed_fields_table(const std::vector<ComputedField>& fields) {
  Table table({name_field("组名"_gbk), Field::memo("字段值"_gbk), flag_field(), date_field()});
  for (ComputedField& field : sorted_by(fields, [](const auto& each) { return each.name; })) {
    if (const auto& custom = field.custom) {
      // The separator is written even before an empty key pair. Without a type letter the flag is
      // just the mark, which is still enough to recognise the row.
      table.append({field.name, custom->expression + kBeforeKeyPair + custom->key_pair,
                    kCustomMark + custom->type_letter, field.last_used});
    } else if (field.rules.empty()) {
      field.rules.emplace_back();
    }
    // Also runs for a custom field, so any rules it has are stored behind its custom row; without
    // rules it adds nothing.
    for (const auto& [condition, flag] : field.rules) table.append({field.name, condition, flag, field.last_used});
  }
  return table;
}

}  // namespace

DefinitionsLibrary library_from_tables(const DefinitionsTables& tables) {
  DefinitionsLibrary library;
  for (const StoredRow& row : live_rows(tables.sets)) {
    library.sets.push_back({row.text("记录集名称"_gbk), row.text("记录集"_gbk), row.last_used()});
  }
  for (const StoredRow& row : live_rows(tables.conditions)) {
    library.conditions.push_back(
        {row.text("条件名称"_gbk), row.text("条件"_gbk), row.text("字段范围"_gbk), row.last_used()});
  }
  library.value_groupings = read_value_groupings(tables.value_groupings);
  library.computed_fields = read_computed_fields(tables.computed_fields);
  return library;
}

DefinitionsTables library_to_tables(const DefinitionsLibrary& library) {
  // Filled by position: the compiler would not notice if two of these tables changed places.
  return {sets_table(library.sets), conditions_table(library.conditions),
          value_groupings_table(library.value_groupings), computed_fields_table(library.computed_fields)};
}

}  // namespace quarn
