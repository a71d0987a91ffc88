// What the statements that are written as key lines say.
#pragma once

#include <string>
#include <variant>

#include "core/accessory/query_settings.h"
#include "queries/sorted_totals.h"
#include "scripts/format/statement_kinds.h"

namespace quarn {

struct AppendStatement {
  std::string table;
  std::string record_set;
  bool total_by_key = false;
  bool merge_fields = false;
  std::string fields;
  std::string formulas;
};

struct CalculationStatement {
  std::string table;
  std::string range;
  std::string range_keys;
  bool first_per_key = false;
  std::string formulas;
  std::string formula_keys;
  std::string output;
};

// The numbers of these two are those of their named constants.
enum class DeductionMode { Deduct = 1, Supplement = 2 };
enum class FileAction { Copy = 1, Delete = 2, Move = 3 };

// Throws Error for a number that stands for no action.
FileAction file_action_of(int number);

struct DeductionStatement {
  DeductionMode mode = DeductionMode::Supplement;
  std::string target_table;
  std::string target_range;
  std::string expression;  // with its limit and its amount per run, as join_deduction_text gives it
  std::string source_table;
  std::string source_range;
  int pass = 0;
};

struct FileStatement {
  std::string source;
  FileAction action = FileAction::Copy;
  std::string target;
};

using KeyedStatement =
    std::variant<AppendStatement, CalculationStatement, DeductionStatement, SortedTotals, QuerySettings, FileStatement>;

StatementKind kind_of(const KeyedStatement& statement);

}  // namespace quarn
