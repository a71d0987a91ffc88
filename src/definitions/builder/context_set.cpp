/*
 * Prepares what the context list shows for one evaluated table: a caption with record and repeat
 * counts, and the rows that may be used with it. The constructor takes over the table, builds the
 * caption and then fills rows_ through inittjfz. Values are fetched later, on request, by
 * values_of, which remembers computed extended fields in whichjljfz_.
 */
#include "definitions/builder/context_set.h"

#include <algorithm>

#include "core/context.h"
#include "core/settings/settings.h"
#include "definitions/field_choices.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/engine.h"
#include "engine/extended_fields.h"
#include "engine/library/parameters.h"
#include "platform/table/groups.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string shown_name(std::string_view name) {
  constexpr std::size_t kKeptAtEachEnd = 20;
  constexpr std::string_view kGap = "...";
  if (name.empty()) return "源记录集"_gbk;
  const std::vector<std::string_view> letters = characters(name);
  // Up to 43 characters are shown whole. A name of 50 keeps its first 20 and last 20 around the
  // gap; cutting at the starts of characters keeps multi-byte ones intact.
  if (letters.size() <= 2 * kKeptAtEachEnd + kGap.size()) return std::string(name);
  const std::string head(name.data(), letters[kKeptAtEachEnd].data());
  const std::string tail(letters[letters.size() - kKeptAtEachEnd].data(), name.data() + name.size());
  return head + std::string(kGap) + tail;
}

std::string count_caption(const Settings& settings, const Table& table) {
  const std::string total = "总计"_gbk + std::to_string(table.row_count()) + "个记录"_gbk;
  const auto key = settings.jbxx_key.empty() ? std::nullopt : table.find(settings.jbxx_key);
  if (!key) return total + ",本记录集系非"_gbk + settings.jbxx_basiccaption + "记录集"_gbk;
  // Records minus distinct keys: 10 records with 8 different keys count as 2 repeats.
  const std::size_t repeats =
      table.row_count() - group_rows(table.columns().subspan(*key, 1), table.all_rows()).count();
  return total + "中"_gbk + (repeats == 0 ? "无重复"_gbk : "有"_gbk + std::to_string(repeats) + "个重复"_gbk) +
         settings.jbxx_basiccaption + "记录"_gbk;
}

}  // namespace

const std::string& no_records_condition() { return "[条件.无记录]"_gbk; }

// The caption must read the member table_, because the parameter has been moved from by then;
// table_ therefore has to stay declared ahead of caption_. The engine is held by reference and
// must outlive this object.
ContextSet::ContextSet(Engine& engine, std::string_view name, Table table, const ScriptDefinitions& macrodim,
                       std::string_view left_out)
    : engine_(engine),
      table_(std::move(table)),
      caption_(shown_name(name) + ":" + count_caption(engine.context().settings, table_)) {
  inittjfz(macrodim, left_out);
}

void ContextSet::inittjfz(const ScriptDefinitions& macrodim, std::string_view left_out) {
  const auto add = [this](const std::vector<std::string>& rows) {
    rows_.insert(rows_.end(), rows.begin(), rows.end());
  };
  const auto add_script_definitions = [&](std::string_view prefix) {
    for (const ScriptDefinition& definition : macrodim) {
      if (!definition.name.starts_with(prefix)) continue;
      // Parameters are filled and nested definitions replaced before the check, so a definition is
      // listed only if its full expansion lacks no field in this table.
      const std::string expression =
          macroreplace(engine_.host(), macrodim, with_formals_filled(definition.text, definition.defined_name()));
      if (checknotexistfield(engine_.definitions(), engine_.host(), expression, table_).empty()) {
        rows_.push_back(definition.name);
      }
    }
  };
  add_script_definitions(script_field_prefix());
  add(initcombozdfz(engine_, table_, {.left_out = std::string(left_out)}));
  add_script_definitions(script_condition_prefix());
  add(extracttj(engine_.definitions(), names_of_fields(table_)));
  rows_.push_back(no_records_condition());
}

std::optional<Column> ContextSet::values_of(const std::string& row) {
  if (const auto field = table_.find(row)) return table_.column(*field);
  if (!row.starts_with('[')) return std::nullopt;
  if (const auto known = whichjljfz_.find(row); known != whichjljfz_.end()) return known->second;
  // Only a success is stored, so a row without values is computed again at the next request.
  // Stored columns stay valid because no method changes table_ after construction.
  std::optional<Column> flags = extended_field_column(engine_, table_, row);
  if (flags) whichjljfz_.emplace(row, *flags);
  return flags;
}

}  // namespace quarn
