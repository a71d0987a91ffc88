// One of the two record sets of a comparison, made ready for the report.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "queries/comparison/comparison_settings.h"
#include "queries/comparison/key_numbers.h"

namespace quarn {

// An expression over a set, with its value on each record.
struct ComparedColumn {
  std::string expression;
  bool plain = false;  // it is just a field
  // What listings call it: the field, or a column of the set's work table.
  std::string heading;
  Column values;
};

// The columns of the work table: what a report calls a key, a name and a value that are not just fields.
inline constexpr std::string_view kKeyColumn = "____key";
inline constexpr std::string_view kNameColumn = "____name";
inline constexpr std::string_view kValueColumn = "__expval";

// Failures are thrown as Failed or Error.
class ComparedSet {
 public:
  // number is 1 or 2. The output list is computed on a copy of table. Both sets have to be given the same known_keys.
  ComparedSet(Engine& engine, int number, const Table& table, const ComparedSetSettings& settings,
              DistinctKeys& known_keys);

  ComparedColumn column(std::string_view expression, std::string_view work_column = kValueColumn) const;

  // The column as listed beside the other set's records.
  ComparedColumn qualified(ComparedColumn column) const;

  // The output list's columns, or without one every field.
  std::vector<ComparedColumn> record_columns() const;

  bool has_field(std::string_view name) const;
  Row row_count() const { return table_.row_count(); }

  const std::string& label() const { return label_; }
  // As the set has them before the output list is computed.
  const std::vector<std::string>& fields() const { return fields_; }
  const ComparedColumn& key() const { return key_; }
  const KeyNumbers& key_numbers() const { return key_numbers_; }
  const std::optional<ComparedColumn>& name() const { return name_; }
  const std::vector<std::string>& values() const { return values_; }
  const std::vector<ComparedColumn>& outputs() const { return outputs_; }
  // What the outputs with generated names stand for, a line each.
  const std::string& notes() const { return notes_; }

 private:
  std::string alias() const;
  void add_outputs(std::string_view list);

  Engine& engine_;
  std::string label_;
  Table table_;
  std::vector<std::string> fields_;
  ComparedColumn key_;
  KeyNumbers key_numbers_;
  std::optional<ComparedColumn> name_;
  std::vector<std::string> values_;
  std::vector<ComparedColumn> outputs_;
  std::string notes_;
};

// The key as given, or else the record number.
std::string key_expression(const ComparedSetSettings& settings);

}  // namespace quarn
