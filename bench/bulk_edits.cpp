// Copying, pasting, filling and deleting 100,000 of 1,000,000 rows, against the same for 10,000 of them. It fails when
// ten times the rows take over twenty times as long, or show more than a wait message per 200 rows.
#include "core/core.h"
#include "editops/clipboard/copying.h"
#include "editops/clipboard/insert_paste.h"
#include "editops/clipboard/text_paste.h"
#include "editops/fill/block_fill.h"
#include "editops/marks/marking.h"
#include "editops/rows/row_deletion.h"
#include "editor/formulas/auto_formulas.h"
#include "harness.h"
#include "payroll.h"

namespace quarn {
namespace {

// Times four edits on fresh documents made from one payroll, each with kMany / kScale = 10,000
// rows and then with kMany. In run(), cost sets up a document and applies an edit, and is_linear
// judges the two times and the number of wait messages. That number travels through the host,
// which holds it for one run at a time, so it has to be read before the next run starts.
constexpr Row kMany = 100'000;
constexpr Row kScale = 10;
constexpr Row kRowsPerWaitMessage = 200;
constexpr std::size_t kIdColumn = 1;
constexpr std::size_t kPayColumn = 3;

class AgreeingHost : public SilentHost {
 public:
  // Lets the notice that the marked records were deleted pass; any other text goes to the base
  // class, which throws.
  void message(std::string_view text, Icon icon, std::string_view title) override {
    if (text != "您所标记的记录已经删除"_gbk) SilentHost::message(text, icon, title);
  }
  Answer ask(const Question&) override { return Answer::Yes; }
  void wait_message(std::string_view) override { ++wait_messages; }

  Row wait_messages = 0;
};

void mark_block(Document& document, Row rows) { mark_block_between(document, {0, kIdColumn}, {rows - 1, kPayColumn}); }

// Half of the text goes into new rows.
void copy_and_paste(Document& document, Row rows) {
  mark_block(document, rows);
  const ClipboardText text(copy_marks(document, CopyKind::Copy));
  // For 100,000 rows this is record 950,000, which leaves 50,000 existing rows for the first half.
  document.go_to_record(document.table().row_count() - rows / 2);
  paste_text(document, text, kIdColumn);
}

void copy_and_insert(Document& document, Row rows) {
  mark_rows_between(document, 0, rows - 1);
  copy_marks(document, CopyKind::Copy);
  insert_paste(document, InsertAt::Before, {});
}

void fill_block(Document& document, Row rows) {
  mark_block(document, rows);
  clearcolumn(document, FillKind::Increment);
}

void delete_rows(Document& document, Row rows) {
  mark_rows_between(document, 0, rows - 1);
  deleterecord(document);
}

bool run(FileSystem& files, const Path& folder) {
  AgreeingHost host;
  Core core(files, host, {folder, folder, folder});
  Engine engine(core.context());
  OpenDocuments documents(engine);
  const Table payroll = make_payroll();

  const auto cost = [&](void (*edit)(Document&, Row), Row rows) {
    return milliseconds([&] {
      // The work is run several times, so without the reset the count would add up over the runs.
      host.wait_messages = 0;
      Document document(documents, payroll);
      document.accessory.efx = {{.trigger = FormulaTrigger::CurrentRecord, .items = "EXTRA=PAY*0.1"}};
      rebuild_formula_plan(document);
      edit(document, rows);
    });
  };
  const auto is_linear = [&](const char* what, void (*edit)(Document&, Row)) {
    const double few = cost(edit, kMany / kScale);
    // kMany comes last, so the count printed and tested below is from its last run; the limit is
    // 100,000 / 200 = 500.
    const bool good = within_ratio(2 * kScale, what, cost(edit, kMany), few);
    fmt::print("{:>23} wait messages\n", host.wait_messages);
    return good && host.wait_messages <= kMany / kRowsPerWaitMessage;
  };
  bool good = is_linear("paste text", copy_and_paste);
  // Unlike &&, &= still runs the edit after an earlier one has failed, so each gets its line.
  good &= is_linear("insert rows", copy_and_insert);
  good &= is_linear("fill", fill_block);
  good &= is_linear("delete", delete_rows);
  return good;
}

}  // namespace
}  // namespace quarn

int main() { return quarn::run_in_temporary_folder(quarn::run); }
