// The grouping tree of an editor with 1,000,000 records. Building it is held against the record set that sorts the
// table by the same list, and checking a node against a filter by one condition. It fails when the tree is slower.
#include "core/core.h"
#include "editops/tree/document_tree.h"
#include "editor/files/opening.h"
#include "engine/record_sets.h"
#include "harness.h"
#include "payroll.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

// As when the user goes on to open the first node.
void build_and_open(DocumentTree& tree, const std::string& list) {
  tree.displayeditdbftree({.list = list, .total_field = "PAY"});
  tree.groups()->children(tree.groups()->children(GroupTree::kRoot).front());
}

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
  DocumentTree& tree = document->attachment<DocumentTree>();

  bool good = true;
  for (const std::string list : {"NAME", "UNIT,NAME", "UNIT"}) {
    const auto build = [&] { build_and_open(tree, list); };
    const auto sort = [&] { jljtj(engine, "<<%<<a>>," + list + ">>", "out"); };
    good &= within_ratio(1, list.c_str(), milliseconds(build), milliseconds(sort));
  }
  const double check = milliseconds([&] { tree.nodecheckevent(tree.groups()->leaf_of(0), true); });
  const double filter = milliseconds([&] { filtercondi(*document, "PAY>10000"); });
  return within_ratio(1, "check a node", check, filter) && good;
}

}  // namespace
}  // namespace quarn

int main() { return quarn::run_in_temporary_folder(quarn::run); }
