// The values that a drop-down list offers for a column.
#pragma once

#include <memory>
#include <optional>

#include "editor/document.h"

namespace quarn {

// The values in the order in which they are offered, and for each the letters that find it.
struct ValueChoices {
  Column values;
  Column codes;
};
using SharedChoices = std::shared_ptr<const ValueChoices>;

// The column's quick-input list, or else the values that it holds, which are collected once and kept until they
// change. Null, after a message, when a dynamic list cannot be formed.
SharedChoices choices_for_cell(Document& document, std::size_t column);

// The entry that, picked for the cell of the record, leaves it as it is; nothing when none does.
std::optional<Row> entry_keeping(const ValueChoices& choices, const Column& cells, Row record);

// Each of the values once: texts in the order of their codes, others ascending.
SharedChoices distinct_choices(const Column& values, Rows rows);

}  // namespace quarn
