// Pasting the marked whole columns of one editor into another, or into itself.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "editor/document.h"

namespace quarn {

// Asks how the records of the target are related to those of the source. An empty text stands for the default link, and
// nothing for a dialog that was closed.
using AskKeyPair = std::function<std::optional<std::string>(const Table& target, const Table& source)>;

// Whether both have the element fields, or both the field 关联.
bool share_a_link_field(const Document& one, const Document& other);

// New columns go in at position; about a name that another editor's column shares with one of target's, the user is
// asked. Rows are matched by 关联, else by the element key, else by a key pair. False when nothing was pasted: there is
// no such pair, or the user has been told of names that it would write without their elements' keys.
bool paste_columns(Document& target, const Document& source, std::size_t position, const AskKeyPair& ask_key_pair);

}  // namespace quarn
