// The figures by which reports sum up a column.
#pragma once

#include <span>
#include <string>

#include "platform/table/column.h"

namespace quarn {

bool is_numeric(const Column& column);

// The sum of a numeric column over the rows, with the column's decimals.
std::string sum_text(const Column& numbers, std::span<const Row> rows);

// How many of the rows hold anything but a blank text, 0, .F. or an empty date.
std::size_t count_filled(const Column& column, std::span<const Row> rows);

}  // namespace quarn
