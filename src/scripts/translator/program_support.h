// The functions that the code written by the translator calls.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "platform/text/error.h"

namespace quarn {

// Writes its argument to the screen log, as a line.
inline constexpr std::string_view kRemarkFunction = "sayremark";
// Gives the source text of a literal for its argument.
inline constexpr std::string_view kLiteralFunction = "__literal";
// These fill an array with one row of texts for each run of a loop, and give the number of rows. The second argument
// is a list of items, a list of groups, or the name of a table.
inline constexpr std::string_view kListValuesFunction = "__list_values";
inline constexpr std::string_view kGroupValuesFunction = "__group_values";
inline constexpr std::string_view kRecordValuesFunction = "__record_values";

// The value of an expression that may read record sets, each of which stands on its first record. When there is none,
// the engine has said why; ev_tj then throws uncomputable(expression).
std::optional<Value> try_ev_tj(Engine& engine, std::string_view expression);
Value ev_tj(Engine& engine, std::string_view expression);

// Lets the script's error handler decide about a failure that the engine has reported.
Error uncomputable(std::string_view expression);

// Replaces each item "=expression" by the text of its value, or else by the expression itself.
void makeprogramparseenumexp(Engine& engine, Array& items);

void register_program_support(Engine& engine);

}  // namespace quarn
