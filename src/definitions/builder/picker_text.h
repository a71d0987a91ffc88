// The text that the value picker writes for a field, an operator and some values.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/builder/assistant.h"
#include "definitions/builder/text_tools.h"

namespace quarn {

enum class PickerTest { Compare, Contains, Lacks, Empty, NotEmpty };

struct PickerOperator {
  bool takes_values() const { return test != PickerTest::Empty && test != PickerTest::NotEmpty; }

  std::string caption;
  PickerTest test = PickerTest::Compare;
  std::string sign;  // of a comparison
};

// The operators for values of a type letter; the first is the default.
std::vector<PickerOperator> picker_operators(char type);

// A value as it stands in a comma list of picked values, with its closing comma.
std::string picked_value_text(std::string_view value, char type);

// The condition that field passes a test that takes values: for any of the comma list, or for all when it is negative.
std::string orcondi(std::string_view field, const PickerOperator& op, std::string_view values, char type);

struct PickerChoice {
  std::string field;
  char type = 'C';
  std::optional<PickerOperator> op;
  std::string values;                  // the comma list that has been picked or typed
  std::optional<std::string> current;  // the value that is marked in the list
  // All values in the list, for a look-up for which none were picked.
  std::function<std::vector<std::string>()> listed = [] { return std::vector<std::string>(); };
  bool look_up = false;      // a call of 字符值查表 is wanted, not a condition
  bool quick_input = false;  // the definition of a quick-input list is
};

struct PickerInsertion {
  BoxEdit edit;
  std::optional<LastInput> kind;
};

// What to write into the box's text, with the caret at that position.
PickerInsertion picker_insertion(const PickerChoice& choice, std::string_view text, std::size_t caret);

}  // namespace quarn
