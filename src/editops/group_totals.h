// The table of the totals, by groups, of an editor's marked rows or else of its view.
#pragma once

#include <optional>
#include <string_view>

#include "definitions/builder/request.h"
#include "editor/document.h"

namespace quarn {

enum class TotalGroups {
  Sorted,           // one for each value, in the order of the list
  FirstAppearance,  // one for each value, in the order of the rows
  Runs,             // one for each run of rows with equal values
};

// What the builder is to ask for the grouping list. Its source holds the records to be totalled.
BuilderRequest group_totals_request(Document& document, TotalGroups groups);

// Remembers the list, and gives for each group 分组值, its count, and every field of records but the memos: numbers
// summed, the others from the first record. A blank list gives one record of all. Nothing when the engine has reported
// a failure; throws the overflow Error.
std::optional<Table> createtotaltable(Document& document, const Table& records, std::string_view list,
                                      TotalGroups groups);

}  // namespace quarn
