// The custom function file: functions that users write for their formulas and scripts.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"

namespace quarn {

// Where the data folder in use keeps the file, whether or not it exists.
Path custom_function_file(const Context& context);

// At start-up: sets sdffilename and makes the file's functions callable. Lines that do not compile are shown.
void attach_custom_functions(Context& context);

// To be called after a script file has been written: when it is sdffilename, its functions replace the attached ones.
void saveprgandsdfprg(Context& context, const Path& file);

struct CustomFunctionHelp {
  std::string head;  // the name with its parameter list
  std::string help;

  friend bool operator==(const CustomFunctionHelp&, const CustomFunctionHelp&) = default;
};

// The functions that a file declares, each head once; none when it cannot be read.
std::vector<CustomFunctionHelp> extractsdffilefunction(Context& context, const Path& file);

}  // namespace quarn
