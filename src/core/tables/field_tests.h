// Small questions about fields and their types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace quarn {

class Scope;

// Whether the table under the alias has the field. Without an alias, the name may be alias.field; else the selected
// table is meant. Of a plain table, ask Table::find.
bool fieldexist(Scope& scope, std::string_view name, std::string_view alias = {});

// The element number, from 1, of a name in a list of upper-case names or in the first column of a field list; else 0.
std::size_t fieldascan(const Array& names, std::string_view name);

// A type in words, followed by its letter: 字符型(C).
std::string valuetypecndtl(std::string_view letter);
std::string valuetypecndtl(ValueType type);

}  // namespace quarn
