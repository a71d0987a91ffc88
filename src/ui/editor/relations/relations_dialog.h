// The dialog in which the user keeps the relations of a table.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace quarn {

class Document;
struct Shell;

using LinkRelation = std::function<void(std::size_t relation)>;

// Asks modally, and gives the index of the relation that is to be linked now, if any. A double click links one through
// link_at_once while the dialog stays open. The close box takes every change back.
std::optional<std::size_t> ask_for_relation(Shell& shell, Document& master, LinkRelation link_at_once);

}  // namespace quarn
