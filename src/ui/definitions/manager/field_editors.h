// The modal editors of the three kinds of extended field. Each is false when it is cancelled.
#pragma once

#include <string_view>

#include "definitions/manager/condition_grouping_draft.h"
#include "definitions/manager/value_grouping_draft.h"

namespace quarn {

struct Shell;

// Starts at the row of that value.
bool edit_value_grouping(Shell& shell, ValueGroupingDraft& draft, std::string_view start_value);

// reference is the field's own, and start_row is counted from 0.
bool edit_condition_grouping(Shell& shell, const Table& base, const std::string& reference,
                             ConditionGroupingDraft& draft, int start_row);

// Changes custom only when confirmed.
bool edit_custom_field(Shell& shell, const Table& base, const std::string& reference, ComputedField::Custom& custom);

}  // namespace quarn
