// The records of a card listing as a table: for tables, workbooks, labels and plain lists.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/accessory/query_settings.h"
#include "engine/engine.h"

namespace quarn {

struct CardSelection {
  // The group and output fields, the element name and key where those lack them, and the total fields.
  Table table;
  // The columns that the query asks for, which are all but that name and key, and what a workbook calls them.
  std::vector<std::size_t> listed_columns;
  std::vector<std::string> headers;
  std::size_t first_total = 0;  // the column at which the total fields begin
};

// One comma list of the items of all.
std::string joined_lists(std::initializer_list<std::string_view> lists);

// A record for each of source's; source itself when the query names no fields.
CardSelection select_card_columns(Engine& engine, const Table& source, const QuerySettings& query);

// Those records in the order of their groups or, where the query totals, a record for each group.
Table grouped_records(Engine& engine, const Table& source, const CardSelection& selection, const QuerySettings& query);

}  // namespace quarn
