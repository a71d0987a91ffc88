// The input is a text file as the text viewer and the script editor load it, and as the name replacer takes its lines.
#include "core/text/replacement_lines.h"
#include "core/viewer_text.h"
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/chars.h"

void quarn::fuzz_one_input(std::string_view bytes) {
  const std::string loaded = with_crlf(bytes);
  fuzz_check(with_crlf(loaded) == loaded, "a loaded text loads the same again");
  fuzz_check(split_lines(loaded).size() == split_lines(bytes).size(), "loading keeps the lines");

  FuzzCore& core = fuzz_core();
  const Path file = core.folder.write("viewed.txt", bytes);
  for (const ViewerMode mode : {ViewerMode::AllLines, ViewerMode::Records, ViewerMode::RecordsByLabel}) {
    const std::string shown = viewer_text(core.context, {file}, mode);
    if (mode != ViewerMode::RecordsByLabel)
      fuzz_check(shown.size() <= loaded.size() * 2 + 2, "the viewer adds nothing but line ends");
  }

  ReplacementLines lines(bytes);
  std::string target = loaded;
  lines.change_filename_dragdrop(target);
  fuzz_check(ReplacementLines(lines.text()).text() == lines.text(), "the lines read back as they are shown");
}
