// A table's automatic formulas, taken apart into items that know what they compute and what they depend on.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/accessory/accessory.h"
#include "engine/analysis/used_fields.h"

namespace quarn {

struct PlanItem {
  std::size_t group = 0;  // its formula group, from 0
  FormulaTrigger trigger = FormulaTrigger::None;
  std::string text;      // target=expression, as written
  std::string target;    // exactly as written; empty when the item has none
  std::string key_pair;  // of its group
  FieldNames reads;      // the fields of its expression, then those of the left side of its key pair
  // The trigger fields that its group names. Without any, implied_triggers holds the fields it reads, each computed
  // one replaced by those that its formula reads.
  FieldNames explicit_triggers;
  FieldNames implied_triggers;

  const FieldNames& triggers() const { return explicit_triggers.empty() ? implied_triggers : explicit_triggers; }
};

using FormulaPlan = std::vector<PlanItem>;

// The items of all groups but the manual ones, in their order.
FormulaPlan efxtoff(DefinitionsLibrary& library, Host& host, std::span<const FormulaGroup> groups);

}  // namespace quarn
