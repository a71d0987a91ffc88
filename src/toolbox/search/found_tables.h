// The record sets and tables that are made of the files that a search has found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"
#include "toolbox/search/search_list.h"

namespace quarn {

// Files joined as <<a>>+<<b>>; empty when none remains. A name that an expression would misread is left out, with a
// message.
std::string operands_of_files(Context& context, const std::vector<std::string>& paths);
// The same for the lines of text that name tables. One that an editor holds stands in as a snapshot.
std::string operands_of_listed_tables(Context& context, std::string_view text);

// All their records, each with the name of its table.
std::string appended_tables_expression(const std::string& operands);
// One record for each table: its name, its record count and its totals.
std::string table_summary_expression(const std::string& operands);

// The rows shown, with the record count and the field names of those that are tables.
Table search_list_table(Context& context, const SearchList& list, const SearchList::ShowPercent& show_percent = {});

}  // namespace quarn
