// The input is a run log, from which the name replacer learns which files were renamed.
#include "core/text/replacement_lines.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/chars.h"
#include "toolbox/rename_records.h"

void quarn::fuzz_one_input(std::string_view bytes) {
  FuzzCore& core = fuzz_core();
  const std::string lines = replacements_in_run_log(core.context, core.folder.write("quarnworklog202601.txt", bytes));
  fuzz_check(lines.empty() || lines.ends_with(kCrLf), "every line is ended");
  ReplacementLines replacements(lines);
  std::string renamed = lines;
  replacements.change_filename_dragdrop(renamed);
}
