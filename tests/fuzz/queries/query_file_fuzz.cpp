// The input is a query file; what is read of it is saved and read again.
#include "fuzz/fuzz_context.h"
#include "fuzz/fuzz_target.h"
#include "platform/text/error.h"
#include "queries/query_file.h"

void quarn::fuzz_one_input(std::string_view bytes) {
  FuzzFolder& folder = fuzz_core().folder;
  const Path file = folder.write("query.inq", bytes);
  std::optional<SavedQuery> query;
  try {
    query = read_query_file(folder.files(), file);
  } catch (const Error&) {
    return;
  }
  if (!query) return;
  const Path saved = folder.root() / "saved.inq";
  delete_file(folder.files(), saved);
  write_query_file(folder.files(), saved, *query);
  const std::optional<SavedQuery> again = read_query_file(folder.files(), saved);
  fuzz_check(again == query, "a saved query reads back the same");
}
