// Conditions and expressions evaluated over the records of a table. They may read record sets, named definitions,
// extended fields, string lists and templates. One that reads none of those costs nothing for the rows that it is not
// asked about.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/linking.h"

namespace quarn {

enum class Repeats {
  All,
  // Of the records that meet the condition, the first of each key, in the order of the keys. The key is the table's
  // side of the key pair, else the element key.
  FirstPerKey,
};

// What a value that is a number but not finite, such as a quotient by zero, does to a formula item.
enum class NonFinite {
  PassedOver,  // its record keeps the value it had, and the user is told once: for the columns of a user's table
  Fails,       // the item fails as NotFinite: for a column computed for a result, where there is no old value
};

// The rows that meet condition, deleted ones included. A blank condition is met by all.
std::optional<Rows> select_rows(Engine& engine, const Table& table, std::string_view condition,
                                const Linking& linking = {}, Repeats repeats = Repeats::All);

// Marks the records that do not meet condition as deleted.
bool delete_other_rows(Engine& engine, Table& table, std::string_view condition, const Linking& linking = {});
// The rows that delete_other_rows would keep, deleted ones included, with nothing marked: a condition that cannot be
// evaluated is reported as one of a delete.
std::optional<Rows> rows_kept_by_delete(Engine& engine, const Table& table, std::string_view condition,
                                        const Linking& linking = {});

// The value of expression on each of the given rows; kNoRow stands for a blank record. Numbers may be not finite.
std::optional<std::vector<Value>> evaluate_on_rows(Engine& engine, const Table& table, std::string_view expression,
                                                   std::span<const Row> rows, const Linking& linking = {});

// The values of expression in a column just wide enough for them, for the caller to rename. The cells of deleted
// records stay empty. A number that is not finite on some record fails it, since the column has no other value.
std::optional<Column> compute_column(Engine& engine, const Table& table, std::string_view expression,
                                     const Linking& linking = {});
// The same inside a routine that reports its own failure: it throws Failed, or NotFinite for such a number.
Column computed_column(Engine& engine, const Table& table, std::string_view expression, const Linking& linking = {});

}  // namespace quarn
