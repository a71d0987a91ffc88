// The input is text on the clipboard, taken apart into the cells of a paste.
#include "editops/clipboard/clipboard_text.h"
#include "fuzz/fuzz_target.h"

void quarn::fuzz_one_input(std::string_view text) {
  const ClipboardText pasted(text);
  fuzz_check(pasted.row_count() >= 1 && pasted.column_count() >= 1, "there is a cell at least");
  std::size_t cell_bytes = 0;
  for (std::size_t row = 0; row < pasted.row_count(); ++row) {
    const std::vector<std::string_view> cells = pasted.cells(row);
    fuzz_check(cells.size() == pasted.column_count(), "every row has the same number of cells");
    for (const std::string_view cell : cells) cell_bytes += cell.size();
  }
  fuzz_check(cell_bytes <= text.size(), "the cells are parts of the text");
}
