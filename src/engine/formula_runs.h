// The runs that change a whole table: field calculation, the table's automatic formulas, and appending a record set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/accessory/accessory.h"
#include "engine/evaluation.h"

namespace quarn {

enum class AutoFormulas { None, All, Dependent };
enum class CalculationLog { None, WithTableName, WithoutTableName };

struct FieldCalculation {
  std::string formulas;
  std::string condition;  // blank for all records
  Repeats repeats = Repeats::All;
  // The key pairs for the record sets of the condition and of the formulas. Without the first, the second serves both.
  std::optional<std::string> condition_keys;
  std::string formula_keys;
  CalculationLog log = CalculationLog::None;
  AutoFormulas automatic = AutoFormulas::None;
};

struct Calculated {
  bool completed = false;       // no item failed
  bool last_completed = false;  // the last one did not
  std::optional<Rows> rows;     // the selection, unless it could not be made
};

// Computes the items one by one over the records that met the condition before the first one ran; a failed item is
// reported and the next one runs. Then accessory's automatic formulas run on the same records. table_file names the
// table in the log, and record sets that name that file read table instead.
Calculated calculate_fields(Engine& engine, Table& table, const Path& table_file, const FieldCalculation& calculation,
                            const Accessory& accessory = {});

// The same on a table file. With an output (a table, "x.dbf(3)", a workbook or "<S>" for the screen log) the results go
// there and the table stays as it is. accessory replaces the table's own. False when anything failed.
bool tjjs(Engine& engine, std::string_view table_name, const FieldCalculation& calculation,
          std::string_view output = {}, const std::optional<Accessory>& accessory = std::nullopt);

// A key pair as the screen log shows it.
std::string shown_keys(const std::string& key_pair);

struct FormulaDone {
  std::string formulas;
  std::optional<std::size_t> group;  // its index in Accessory::efx, when it is one of those
};

// Runs accessory's automatic formulas, all or those that depend on the fields of done, each after those whose fields it
// reads. They act on the given rows, else on all undeleted ones.
void tjjstosjkautoformula(Engine& engine, Table& table, const Path& table_file, const Accessory& accessory,
                          AutoFormulas way, const std::vector<FormulaDone>& done,
                          const std::optional<Rows>& rows = std::nullopt);

struct Appending {
  std::string record_set;  // or the name of a table
  std::string formulas;    // computed on the new records first
  std::string fields;      // the only ones to append, or after "\" those to leave out; empty for all
  bool merge_fields = false;
  bool total_by_key = false;  // afterwards, one record for each element key
  bool log = false;
};

// Appends a record set to a table file and runs the table's automatic formulas on the new records. False leaves the
// table as it was. Should the user stop the run, the table keeps what was done, the records appended as far as the
// formulas computed them.
bool appdbf(Engine& engine, std::string_view table_name, const Appending& appending);

}  // namespace quarn
