// The user-callable functions that look beyond the current record.
#pragma once

namespace quarn {

class Registry;

// Records marked as deleted count like any others.
//
// 范围(first, last): whether the current record number lies between the two.
// 记录集记录个数([alias]): the number of records of that table, else of the current one.
// 统计记录集中表达式值为某值的个数(value, "alias.expression"): on how many records of that table the expression has
//   the value.
// 相隔N个记录后的字段表达式值(a, n[, c[, d]]): a's value n records further on. With c, on the nearest record within
//   that distance where c has the value that d (else c) has here; failing that, on the current record.
void register_record_functions(Registry& functions);

}  // namespace quarn
