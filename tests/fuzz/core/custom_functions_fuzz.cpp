// The input is the custom function file, compiled as at start-up and listed for the function help.
#include "core/custom_functions.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"

void quarn::fuzz_one_input(std::string_view bytes) {
  FuzzCore& core = fuzz_core();
  const Path file = core.folder.write("data/" + custom_function_file(core.context).name(), bytes);
  attach_custom_functions(core.context);
  fuzz_check(core.context.sdffilename == core.context.files.locate(file), "the file is attached");
  for (const CustomFunctionHelp& function : extractsdffilefunction(core.context, file)) {
    fuzz_check(function.head.empty() || function.head.ends_with(')'), "a head ends with its parameter list");
  }
}
