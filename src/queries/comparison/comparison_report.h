// The text of the report that compares two record sets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "queries/comparison/comparison_settings.h"

namespace quarn {

using ComparedTables = std::array<std::optional<Table>, 2>;

// Repeated keys within each set and, when there are both, missing records, differing names and values, the two field
// lists, and a comparison of each of the given common items. A step that fails is reported and left out.
std::string comparison_report(Engine& engine, const ComparisonSettings& settings, const ComparedTables& tables,
                              const std::vector<std::string>& chosen_items);

}  // namespace quarn
