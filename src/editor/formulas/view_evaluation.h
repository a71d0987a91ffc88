// The user's expressions, evaluated on an editor's rows. In them, ____记录号 is the number of the row in the view.
// Failures are reported by the engine and give nothing.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document.h"
#include "engine/linking.h"

namespace quarn {

// Whether expression needs nothing but the record that it is evaluated on: no record set, definition or other row.
bool reads_own_record_only(const Document& document, std::string_view expression);

// The value on a shown record. For an expression that reads that record only, the cost does not depend on the others.
std::optional<Value> evaluate_on_record(Document& document, std::string_view expression, Row record,
                                        std::string_view key_pair = {});

// The records, hidden and deleted ones included, that meet condition.
std::optional<Rows> records_meeting(Document& document, std::string_view condition, std::string_view key_pair = {});

// The shown records that meet condition, read in the rows shown: what it reads of another row, such as the row before,
// it reads in display order.
std::optional<Rows> shown_records_meeting(Document& document, std::string_view condition,
                                          std::string_view key_pair = {});

// For each record, its row number in the field "position"; one that is not shown has its place in display order. This
// is the table for Linking::positiondbf2.
Table row_number_table(const Document& document);

}  // namespace quarn
