// The text of an expression, made ready for finding its record sets.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/linking.h"

namespace quarn {

// text with all definitions applied, conditions in a row joined by AND, and the brackets of record sets and of
// evaluated operands turned into kSetOpenMask and kSetCloseMask. Preparing a text again changes nothing.
std::string prepare_set_text(Engine& engine, std::string_view text);
// The same for a text that is to be evaluated on a table related to its record sets by linking.
std::string prepare_set_text(Engine& engine, std::string_view text, const Linking& linking);

// text with "_主文件所在路径\" standing for folder.
std::string with_main_folder(std::string_view text, const Path& folder);

struct OperandText {
  std::string_view inside;     // between the brackets
  std::string_view condition;  // with its parentheses; empty when there is none
  std::size_t end = 0;         // the position behind both
};

// The operand whose opening mask is at `at` in a prepared text. Throws the syntax Error when it is not closed.
OperandText operand_at(std::string_view text, std::size_t at);

// The position behind the parenthesis that closes the one at `at`. Throws the syntax Error when there is none.
std::size_t parenthesis_end(std::string_view text, std::size_t at);

// The record set between these brackets, as the user writes it.
std::string written_set(std::string_view inside);

// The blank record written with n blanks between its brackets, which, while a definition is tried without values for
// its parameters, stands for the n-th table, from 0, whose name they decide.
std::string stand_in_table(std::size_t n);
// Whether text, prepared or not, holds one.
bool holds_stand_in_table(std::string_view text);

// text as the user wrote it, for a message: without the masks of a prepared text, and with each evaluated operand
// shown as the record set of its table.
std::string as_written(std::string_view text);

// The texts between the innermost brackets of a prepared text, from the left.
std::vector<std::string_view> innermost_operands(std::string_view text);

}  // namespace quarn
