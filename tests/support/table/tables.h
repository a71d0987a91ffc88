// Tables written as, and shown as, UTF-8 text:
//
//   const Table staff = make_table("姓名 C(8), 工资 N(8,2), 入职 D", {"张三|1200.50|2020.01.31", "*李四||"});
//   EXPECT_THAT(rows_of(staff), ElementsAre("张三|1200.50|2020.01.31", "*李四|0.00|"));
//
// The types are C(width), N(width[,decimals]), D, T, L and M. "|" separates cells, and a leading "*" marks a deleted
// record. Cells are display texts without trailing blanks; those that are left out are empty.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"

namespace quarn {

std::vector<Field> make_fields(std::string_view structure);
Table make_table(std::string_view structure, const std::vector<std::string>& rows = {});

// "姓名 C(8), 工资 N(8,2), 入职 D"
std::string structure_of(const Table& table);
std::vector<std::string> rows_of(const Table& table);
// The cells of one column.
std::vector<std::string> cells_of(const Table& table, std::string_view name);
// The rows joined by "; ", for comparing with one literal.
std::string text_of(const Table& table);

// How a failed expectation shows a table.
void PrintTo(const Table& table, std::ostream* out);

}  // namespace quarn
