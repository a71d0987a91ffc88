// The quick-input lists of a table's columns. Their definitions are a comma list of field=expression, in which a "*"
// before the field admits listed values only, and one before the expression has it computed at each use.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document.h"

namespace quarn {

// Gives each column the list that the table's definitions ask for, computing the static ones over the given rows. An
// item that fails is reported and gives no list; one that names no column is passed over.
void apply_quick_lists(Document& document, const Table& rows);

// Makes these the table's definitions, and applies them over the rows shown.
void define_quick_lists(Document& document, std::string_view definitions);

// The present values of a dynamic list, each once and in the order of their codes; nothing when they cannot be
// computed.
std::optional<Column> createfieldmissleontime(Document& document, std::string_view expression);

}  // namespace quarn
