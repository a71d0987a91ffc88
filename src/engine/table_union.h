// Tables combined record by record or column by column.
#pragma once

#include <span>

#include "platform/table/table.h"

namespace quarn {

enum class Columns { KeepTarget, Merge };

// Appends source's records to target, matching fields by name and widening columns so that no value is cut; only a memo
// is cut, to the text column that receives it. With Columns::Merge the target also gains the fields it lacks. Throws
// the overflow Error when a number does not fit in 20 characters.
Table app_union(Table target, const Table& source, Columns columns = Columns::KeepTarget);

// An empty table with the fields of all the tables, each wide enough for any of them.
Table union_structure(std::span<const Table> tables);

// target followed by the columns of source that it lacks, 250 columns at most. partners holds source's row, or kNoRow,
// for each row of target.
Table uniondbf12zd(Table target, const Table& source, std::span<const Row> partners);

// A numeric field widened, up to 20, as far as the values need at its decimals. Any other field stays as it is.
Field widened_for_numbers(Field field, const Column& values);

// Replaces the column of that name, or adds it as the last.
void put_column(Table& table, Column column);

}  // namespace quarn
