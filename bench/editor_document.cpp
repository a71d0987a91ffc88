// What editing costs without a window. Opening and saving 1,000,000 records are held against copying them with a record
// set, and each small step against the same step on 1,000 records. It fails when a ratio is above 2, or when memory
// peaks above three times the file plus 150 MB.
#include <fmt/format.h>

#include "core/core.h"
#include "editor/files/opening.h"
#include "editor/files/saving.h"
#include "editor/input/cell_moves.h"
#include "editor/input/cell_text.h"
#include "editor_measures.h"
#include "engine/record_sets.h"
#include "harness.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr Row kPage = 40;
constexpr int kSteps = 200;

void commit_cell_with_formula(Document& document, int step) {
  move_cell(document, {document.view().row_count() / 2, kPayColumn});
  enter_value(document, step);
  commit_cell(document);
}

void append_row(Document& document, int) { move_cell(document, {document.view().row_count(), 0}); }

void read_page(Document& document, int step) {
  const Row top = (document.view().row_count() - kPage) / kSteps * step;
  for (Row row = top; row < top + kPage; ++row) {
    for (std::size_t column = 0; column < document.columns().size(); ++column) {
      cell_text(document, {document.view().record_at(row), column});
    }
  }
}

bool compare_step(const char* what, void (*step)(Document&, int), Document& large, Document& small) {
  const auto cost = [step](Document& document) {
    return milliseconds([&] {
      for (int count = 0; count < kSteps; ++count) step(document, count);
    });
  };
  return within_ratio(kLimit, what, cost(large), cost(small));
}

bool run(FileSystem& files, const Path& folder) {
  SilentHost host;
  Core core(files, host, {folder, folder, folder});
  Engine engine(core.context());
  OpenDocuments documents(engine);
  const Path file = store_payroll(core.context(), "large", kLarge);

  const double copying = milliseconds([&] { jljtj(engine, "<<large>>", "out"); });
  bool good =
      within_ratio(kLimit, "open", milliseconds([&] { read_page(*open_document(documents, {file}), 0); }), copying);
  const auto large = open_document(documents, {file});
  const auto small = open_document(documents, {store_payroll(core.context(), "small", kSmall)});
  good &= compare_step("commit a cell", commit_cell_with_formula, *large, *small);
  good &= compare_step("append a row", append_row, *large, *small);
  good &= compare_step("read a page", read_page, *large, *small);
  large->delete_records(Rows{0});  // so that the save has to pick its records
  good &= within_ratio(kLimit, "save", milliseconds([&] { savefile(*large, {}); }), copying);
  return memory_is_modest(static_cast<double>(files.info(file)->size)) && good;
}

}  // namespace
}  // namespace quarn

int main() { return quarn::run_in_temporary_folder(quarn::run); }
