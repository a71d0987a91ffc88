// Names that an operation writes into many rows at once (a paste, a fill, a replacement), kept together with their
// elements' keys as a typed name is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"

namespace quarn {

// A name that an operation is about to write into a row of the view.
struct WrittenName {
  std::size_t shown_row;  // from 0; rows that the operation adds come after the view's last
  std::string name;
};

// Whether every name can be paired with one element of the document's source record set, by the whole name; a blank
// one always can. Else tells the user which rows hold names of no element or of several, and that the operation
// (粘贴, 填充, 替换) has written nothing. Without a source, it tells, the first time in the window's life, that the
// rows' keys stay as they were, and is true.
bool names_have_elements(Document& document, const std::vector<WrittenName>& names, std::string_view operation);

// The values that the names bring with them from their elements, one record for each name that is not blank, in the
// document's fields other than the name's: what a duplicate check must see besides the names themselves. No fields
// where names are not taken from a source. Every name must have its element, as names_have_elements tells.
Table values_of_elements(Document& document, const std::vector<WrittenName>& names);

// The names of records that arrive in the document (rows pasted in, a record set appended) without keys, because they
// lack the key field or leave it blank, as the rows that they are to take after rows_above. None where the document has
// no column of element names or the records no names.
std::vector<WrittenName> unkeyed_names(const Document& document, const Table& records, Row rows_above);

// Records that arrive in the document (rows pasted in, a record set appended) in the fields of its columns: each that
// brings a name but no key takes the key and the other values of the name's element, as a typed name does; one that
// brings its key keeps it. False, after the message of names_have_elements, when a name has no element or several; the
// records are then not to be added. rows_above: the rows of the view above the first of them.
bool pair_arriving_names(Document& document, Table& records, Row rows_above, std::string_view operation);

// For the rows whose name after differs from the one before: pairs each with its element, whose values (key and all)
// go into the rest of the row as a pick from the list puts them; a name made blank empties them. When that cannot be
// done, as names_have_elements tells, nothing is returned and after must not be written. Otherwise the display
// positions of the columns that were written besides the name's. Nothing is paired where names are not taken from a
// source.
std::optional<std::vector<std::size_t>> pair_written_names(Document& document, const Table& before, Table& after,
                                                           std::string_view operation);

}  // namespace quarn
