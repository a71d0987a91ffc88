// The tables that a statement dialog tries out, and offers to the expression builder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "definitions/script_definitions.h"
#include "engine/engine.h"

namespace quarn {

// Names of in-script definitions are expanded in every text. Where there is no result, the user has been told why.
class StatementTables {
 public:
  StatementTables(Engine& engine, ScriptDefinitions macrodim) : engine_(engine), macrodim_(std::move(macrodim)) {}

  const ScriptDefinitions& macrodim() const { return macrodim_; }

  // Whether a table that the user has named can be read. An empty name gets no message.
  bool comboanalyzefile(std::string_view name) const;
  // The records of such a table, as they are now.
  std::optional<Table> checkcombo1commentdbf(std::string_view name) const;

  // failure, unless it is empty, follows the engine's own message.
  std::optional<Table> record_set(std::string_view expression, std::string_view failure = {}) const;
  // The first record set inside a range or a formula list.
  std::optional<Table> first_record_set(std::string_view text) const;
  // The records of table that meet range; all when that is blank.
  std::optional<Table> in_range(const Table& table, std::string_view range) const;
  // table followed by a column for each computed item of an output list; table alone when that fails.
  Table with_output_items(const Table& table, std::string_view list) const;

 private:
  std::string expanded(std::string_view text) const;

  Engine& engine_;
  ScriptDefinitions macrodim_;
};

}  // namespace quarn
