// Filtering, sorting, finding duplicates and totalling in an editor of 1,000,000 records, each held against the record
// set that does the same from file to file. It fails when the editor is the slower one.
#include "core/core.h"
#include "editops/duplicate_view.h"
#include "editops/filters.h"
#include "editops/group_totals.h"
#include "editops/marks/marking.h"
#include "editops/row_sort.h"
#include "editor/files/opening.h"
#include "engine/record_sets.h"
#include "harness.h"
#include "payroll.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

constexpr std::size_t kPayColumn = 3;

// The times include going back to the plain view, from which the next run starts.
void filter(Document& document) {
  filtercondi(document, "PAY>10000 and EXTRA<500");
  show_all_rows(document);
}

void sort(Document& document) {
  sorteditdbf(document, {BuilderOutcome::Uncounted, "NAME"});
  sorteditdbf(document, {});
}

void find_duplicates(Document& document) {
  checkifthesameone(document, "NAME", DuplicateRows::Repeated);
  show_all_rows(document);
}

void total(Document& document) {
  createtotaltable(document, *group_totals_request(document, TotalGroups::Sorted).source, "UNIT", TotalGroups::Sorted);
}

void mark_column(Document& document) {
  markcolumn(document, kPayColumn);
  clearmarkblock(document);
}

struct Job {
  const char* name;
  void (*in_editor)(Document&);
  const char* record_set;
};

constexpr Job kJobs[] = {
    {"filter", filter, "<<a>>(PAY>10000 and EXTRA<500)"}, {"sort", sort, "<<%<<a>>,NAME>>"},
    {"duplicates", find_duplicates, "<<%<<a>>,NAME>>"},   {"group totals", total, "<<$<<a>>,UNIT>>"},
    {"mark a column", mark_column, "<<$<<a>>,UNIT>>"},
};

bool run(FileSystem& files, const Path& folder) {
  SilentHost host;
  Core core(files, host, {folder, folder, folder});
  Engine engine(core.context());
  OpenDocuments documents(engine);
  TableStore& tables = core.context().tables;
  const Table payroll = make_payroll();
  // Two files, since a record set would read an open one from its editor.
  for (const char* name : {"a", "edited"}) tables.write(tables.locate(name), payroll);
  const auto document = open_document(documents, {tables.locate("edited")});

  bool good = true;
  for (const Job& job : kJobs) {
    good &= within_ratio(1, job.name, milliseconds([&] { job.in_editor(*document); }),
                         milliseconds([&] { jljtj(engine, job.record_set, "out"); }));
  }
  return good;
}

}  // namespace
}  // namespace quarn

int main() { return quarn::run_in_temporary_folder(quarn::run); }
