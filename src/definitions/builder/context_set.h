// A record set that has been evaluated for the expression builder, with what can be written about its records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/script_definitions.h"
#include "platform/table/table.h"

namespace quarn {

class Engine;

// The condition that no record meets.
const std::string& no_records_condition();

class ContextSet {
 public:
  // name is the record set's text, or empty for the builder's source table. left_out is not among the rows.
  ContextSet(Engine& engine, std::string_view name, Table table, const ScriptDefinitions& macrodim,
             std::string_view left_out = {});

  const Table& table() const { return table_; }
  // The fields, the extended fields, ____记录号 and the conditions.
  const std::vector<std::string>& rows() const { return rows_; }
  // The name, the number of records, and whether element keys repeat.
  const std::string& caption() const { return caption_; }
  // The values of a field or extended field; the latter are computed once. Nothing when there are none to be had.
  std::optional<Column> values_of(const std::string& row);

 private:
  // Lists the rows.
  void inittjfz(const ScriptDefinitions& macrodim, std::string_view left_out);

  Engine& engine_;
  Table table_;
  std::vector<std::string> rows_;
  std::string caption_;
  std::map<std::string, Column> whichjljfz_;  // the extended fields that have been computed
};

}  // namespace quarn
