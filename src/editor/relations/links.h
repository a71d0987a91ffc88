// The links between a master and its children, the related windows that show the rows belonging to its current row.
// A link is kept in the child alone (Document::master), so that either may close first.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/document.h"

namespace quarn {

// The child of the master's relation with that index; null while it is not linked.
Document* linked_child(const Document& master, std::size_t relation);
std::vector<Document*> linked_children(const Document& master);

// Whether the master may offer other as a child: it is neither the master itself, nor its master, nor anyone's child.
bool formcanberelationed(const Document& master, const Document& other);

// The relation, with keys if it had none: the element key where both tables have it, else the record number.
SavedRelation with_default_keys(SavedRelation relation, const Document& master, const Table& related);

// Makes child follow the master from now on, beginning with its current row. False, with no link, when the engine has
// reported that the child's key fails.
bool link_child(Document& master, std::size_t relation, Document& child);
// Children follow the user's moves by themselves. This has them follow when a filter, a sort or a deletion has brought
// the master to another row.
void let_children_catch_up(Document& master);
// The child stays open with the rows that it shows, as an ordinary editor.
void unlink_child(Document& child);

}  // namespace quarn
