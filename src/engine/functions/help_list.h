// The list of functions that the expression builder and the calculator offer.
#pragma once

#include <string>
#include <vector>

namespace quarn {

struct FunctionHelp {
  std::string signature;  // what is inserted into the expression
  std::string help;       // "{}" separates its pages; see HelpPages
};

// 字符串列表 is a record set, which the calculator cannot evaluate.
enum class StringListRow { Included, LeftOut };

// Appends the built-in and the user-callable functions to list.
void formimportlistfunction(std::vector<FunctionHelp>& list, StringListRow string_list = StringListRow::Included);

// The signature of the row that only stands for the remaining built-in functions, and is not meant to be inserted.
const std::string& other_functions_signature();

}  // namespace quarn
