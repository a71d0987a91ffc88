// Keeping the conditions that are saved with a table, and filtering by one of them.
#pragma once

#include <string>
#include <vector>

#include "editor/document.h"

namespace quarn {

// Adds a condition without flags, which takes the place of a last one that is empty.
void add_condition(std::vector<SavedCondition>& conditions, std::string condition);
// The conditions in between shift by one.
void move_condition(std::vector<SavedCondition>& conditions, std::size_t from, std::size_t to);
// Makes them the table's conditions, and marks the document changed if they differ.
void store_conditions(Document& document, std::vector<SavedCondition> conditions);

// The fields that a condition reads, as a comma list: those whose input it checks unless the user names others.
std::string usual_trigger_fields(Document& document, std::string_view condition);

struct ConditionRun {
  bool adds = false;   // to the rows that are shown, or marked, already
  bool marks = false;  // instead of filtering
};

// Does nothing for a condition that only guards input, or that fails, which the engine reports.
void filter_by_saved_condition(Document& document, const SavedCondition& condition, ConditionRun run);

}  // namespace quarn
