// The typing assistant: from the text before the caret, and without evaluating anything, it decides what may be typed
// next and which record set's fields the context list should show.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/builder/request.h"

namespace quarn {

enum class LastInput { Typed, Field, Condition, TableFile };

// What the assistant remembers from one change of the text to the next.
struct TypingState {
  LastInput lastinputfrom = LastInput::Typed;
  bool after_group_name = false;  // the last insertion came from the list of all value groupings
};

// What the context list can show.
enum class ContextRows { RecordSet, FormulaTarget, ValueGroupings };

// A record set that is to become the context.
struct ContextChange {
  std::string record_set;  // empty for the source table
  std::string items;       // name=expression items, whose columns are added to it
  // When it is the context already, the list goes on showing what it shows.
  bool keep_rows = false;
  // Shown, with the assistant stopping, when it cannot be evaluated; without a note there are just no offers.
  std::string failure_note;
};

struct Advice {
  TypingState state;
  bool in_literal = false;
  // Nothing is offered, and the lists stay as they are.
  bool stopped = false;
  std::string note;                 // why, where the user should know
  std::vector<std::string> offers;  // as shown; see offered_text
  bool help_enabled = true;
  bool context_enabled = false;
  bool wants_names = false;  // a double-click in the context list should now insert a name
  std::optional<ContextChange> context;
  std::optional<ContextRows> rows;  // after that change
};

struct TypingSituation {
  const BuilderRequest& request;
  std::string_view text;  // the whole box
  std::size_t caret = 0;
  TypingState state;
  std::span<const std::string> context_rows;  // of the context record set
  bool source_in_context = true;
  // Replaces the in-script definitions in a text.
  std::function<std::string(std::string_view)> expand = [](std::string_view text) { return std::string(text); };
};

Advice advise(const TypingSituation& situation);

// What choosing an offer inserts: the full-width comma, which is easier to see, stands for ",".
std::string offered_text(std::string_view offer);

}  // namespace quarn
