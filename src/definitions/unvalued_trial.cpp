#include "definitions/unvalued_trial.h"

#include "engine/evaluation.h"
#include "engine/library/parameters.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

FieldNames fields_lacking(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name) {
  return checknotexistfield(engine.definitions(), engine.host(), with_formals_filled(text, defined_name), table);
}

bool none_lacking(Engine& engine, const FieldNames& lacking) {
  if (lacking.empty()) return true;
  engine.report("字段“"_gbk + join(lacking, ",") + "” 不存在"_gbk);
  return false;
}

bool has_fields_read(Engine& engine, const Table& table, std::string_view text, std::string_view defined_name) {
  return none_lacking(engine, fields_lacking(engine, table, text, defined_name));
}

bool try_condition_unvalued(Engine& engine, const Table& table, std::string_view condition,
                            std::string_view defined_name, const Linking& linking) {
  if (!has_fields_read(engine, table, condition, defined_name)) return false;
  // On no rows the parameters are never read; the record sets that use one yield no records.
  return select_rows(engine, table.pick({}), with_formals_unfilled(condition, defined_name), linking).has_value();
}

}  // namespace quarn
