// Editing the list of queries that is kept with a table. A list that is being edited has at least one row, which may be
// blank.
#pragma once

#include <vector>

#include "core/accessory/query_settings.h"

namespace quarn {

using QueryList = std::vector<QuerySettings>;

// Each gives the row that is current afterwards.
// The only row is emptied instead.
std::size_t delete_query(QueryList& list, std::size_t row);
std::size_t duplicate_query(QueryList& list, std::size_t row);
// A blank row at the end, which takes the place of a last row that holds no more than a record set.
std::size_t add_query(QueryList& list);
// The rows in between shift by one.
std::size_t move_query(QueryList& list, std::size_t from, std::size_t to);

// Makes a query read the editor's visible records, unless it has a lasting record set of its own.
void default_to_visible_records(QuerySettings& query);

}  // namespace quarn
