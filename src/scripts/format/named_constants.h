// The names by which key lines spell their choices, such as 是 and 扣减.
#pragma once

#include <string>
#include <vector>

namespace quarn {

class Interpreter;

// The names that one key chooses from, with consecutive numbers.
struct NamedChoices {
  int first = 1;
  std::vector<std::string> names;

  // A number that has no name is written as it is.
  std::string name_of(int number) const;
};

enum class ChoiceOf { YesNo, DeductionMode, OutputStyle, PrintMode, GroupingOrder, FileAction };

const NamedChoices& named_choices(ChoiceOf choice);

// Declares every name as a public number. It is the first step of each run.
void 程序初始化(Interpreter& interpreter);

}  // namespace quarn
