// Trying the text of a definition whose parameters have no values yet: only a reference gives them. What they decide
// cannot be tried; the fields that the text reads besides them, the record sets it names and its syntax can.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/analysis/used_fields.h"
#include "engine/engine.h"
#include "engine/linking.h"

namespace quarn {

// The fields that the text of the definition stored under defined_name reads and table lacks, its parameters aside.
FieldNames fields_lacking(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name);
// Whether no field is lacking. Those that are are told as "字段“…” 不存在", named as the text writes them.
bool none_lacking(Engine& engine, const FieldNames& lacking, std::string_view text);
// Whether table has every field that the text of the definition reads, its parameters aside; those it lacks are told.
bool has_fields_read(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name);

// The text as a reference that gives none of the parameters a value reads it, the definitions it names expanded:
// each record set that uses one yields no records, a table whose name a value decides, which cannot be read,
// stands as a blank record (stand_in_table, which the engine then knows while a TryingWithoutValues lives), and a template string that a value is put into, which cannot be computed, as "".
std::string unvalued_text(Engine& engine, std::string_view text, std::string_view defined_name);

// Whether the values of the parameters decide the name of a table that the text reads, which no value tried can then
// be trusted to fit.
bool values_name_tables(std::string_view text, std::string_view defined_name);

// While it lives, the engine evaluates record sets as the text of the definition stored under defined_name is tried
// without values for its parameters: the fields that their conditions read are checked where the records are none.
class TryingWithoutValues {
 public:
  TryingWithoutValues(Engine& engine, std::string_view defined_name)
      : engine_(engine),
        outer_(std::exchange(engine.tried_definition, std::string(defined_name))),
        outer_stand_ins_(std::exchange(engine.stand_in_tables, {})) {}
  ~TryingWithoutValues() {
    engine_.tried_definition = std::move(outer_);
    engine_.stand_in_tables = std::move(outer_stand_ins_);
  }
  TryingWithoutValues(const TryingWithoutValues&) = delete;
  TryingWithoutValues& operator=(const TryingWithoutValues&) = delete;

 private:
  Engine& engine_;
  std::string outer_;
  std::vector<std::string> outer_stand_ins_;
};

// Whether the condition of that definition holds up on table without values for its parameters: table has the
// fields it reads, and it can be prepared, with its record sets, and run on none of table's rows. What fails is told.
bool try_condition_unvalued(Engine& engine, const Table& table, std::string_view condition,
                            std::string_view defined_name, const Linking& linking = {});

}  // namespace quarn
