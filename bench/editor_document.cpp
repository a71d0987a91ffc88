// What editing costs without a window. Opening and saving 1,000,000 records are held against copying them with a record
// set, and each small step against the same step on 1,000 records. It fails when a ratio is above 2, or when memory
// peaks above three times the file plus 150 MB.
#include <fmt/format.h>
#include <sys/resource.h>

#include "core/accessory/accessory_format.h"
#include "core/core.h"
#include "editor/files/opening.h"
#include "editor/files/saving.h"
#include "editor/input/cell_moves.h"
#include "editor/input/cell_text.h"
#include "engine/record_sets.h"
#include "harness.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr Row kLarge = 1'000'000;
constexpr Row kSmall = 1'000;
constexpr Row kPage = 40;
constexpr int kSteps = 200;
constexpr std::size_t kPayColumn = 2;
constexpr double kLimit = 2;
constexpr double kMegabyte = 1 << 20;

Path store_payroll(Context& context, std::string_view name, Row records) {
  Table table({Field::text("ID", 8), Field::text("UNIT", 22), Field::number("PAY", 10, 2), Field::number("TAX", 10, 2),
               Field::date("HIRED")});
  for (Row record = 0; record < records; ++record) {
    table.append({fmt::format("{:08}", record), "部门"_gbk, record % 9000, 0, Date::from_parts(2000, 1, 1)});
  }
  const Path file = context.tables.locate(name);
  const Accessory accessory{.efx = {{.trigger = FormulaTrigger::CurrentRecord, .items = "TAX=PAY*0.1"}}};
  context.tables.write(file, table, {.accessory = saveformula(accessory)});
  return file;
}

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

bool memory_is_modest(double file_size) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peak = static_cast<double>(usage.ru_maxrss) * 1024;
  fmt::print("peak memory {:.0f} MB for a file of {:.0f} MB\n", peak / kMegabyte, file_size / kMegabyte);
  return peak < 3 * file_size + 150 * kMegabyte;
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
