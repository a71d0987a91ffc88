// Sorting the rows of an editor. The new order is the one in which the table is saved.
#pragma once

#include <optional>

#include "definitions/builder/request.h"
#include "editor/document.h"

namespace quarn {

// What the builder is to ask. Nothing, after a message, in a view of repeated rows, which has an order of its own.
std::optional<BuilderRequest> sort_request(const Document& document);

// Sorts by the list that the user has confirmed; equal rows keep the order of their records. Under a condition or a
// tree selection only the rows shown are sorted, into one run. An empty list, or a closed builder, restores the order
// of the records.
void sorteditdbf(Document& document, const BuilderResult& answer);

}  // namespace quarn
