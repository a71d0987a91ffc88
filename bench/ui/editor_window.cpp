// What editing costs in the real window, painting included, held against the same limits as in editor_document.cpp.
#include <QAbstractScrollArea>
#include <QScrollBar>

#include "../editor_measures.h"
#include "../harness.h"
#include "engine/record_sets.h"
#include "platform/files/file_system.h"
#include "support/journey/journey.h"
#include "ui/editor/table_editors.h"

namespace quarn {
namespace {

// Both windows take the same number of steps, so their total times can be compared directly.
constexpr int kSteps = 20;

void commit_cell_with_formula(EditorWindow& window, int step) {
  DataGrid& grid = window.grid();
  grid.move_to({window.document().view().row_count() / 2, kPayColumn});
  // The step number is the new value, so successive commits differ and each has a change to store.
  grid.activetext().edit_value(std::to_string(step));
  grid.commit();
}

// Rows count from 0, so row_count() is the place just after the last record. It is read anew in
// each step.
void append_row(EditorWindow& window, int) { window.grid().move_to({window.document().view().row_count(), 0}); }

void scroll_page(EditorWindow& window, int step) {
  QScrollBar* bar = window.findChild<QAbstractScrollArea*>("right_pane")->verticalScrollBar();
  // The first step jumps to the middle of the range, away from both ends; every step, the first
  // included, then goes one page down.
  if (step == 0) bar->setValue(bar->maximum() / 2);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

bool compare_step(const char* what, void (*step)(EditorWindow&, int), EditorWindow& large, EditorWindow& small) {
  const auto cost = [step](EditorWindow& window) {
    window.shell().windows.show(window);
    return milliseconds([&] {
      for (int count = 0; count < kSteps; ++count) {
        step(window, count);
        // repaint paints before it returns. With update, Qt could merge the painting of several
        // steps into one, or leave it until after the measurement.
        window.repaint();
      }
    });
  };
  return within_ratio(kLimit, what, cost(large), cost(small));
}

bool run(Shell& shell) {
  TableEditors& editors = TableEditors::of(shell);
  const Path file = store_payroll(shell.context, "large", kLarge);
  const double copying = milliseconds([&] {
    // A failed copy would take hardly any time and make a meaningless yardstick for opening and
    // saving.
    if (!jljtj(shell.engine, "<<" + file.text() + ">>", "out")) throw std::runtime_error("the table was not copied");
  });
  const double opening = milliseconds([&] {
    EditorWindow* window = editors.open_file(file);
    window->repaint();
    window->close();
  });
  bool good = within_ratio(kLimit, "open and close", opening, copying);

  EditorWindow& large = *editors.open_file(file);
  EditorWindow& small = *editors.open_file(store_payroll(shell.context, "small", kSmall));
  good &= compare_step("commit a cell", commit_cell_with_formula, large, small);
  good &= compare_step("append a row", append_row, large, small);
  good &= compare_step("scroll a page", scroll_page, large, small);
  // Comes after the commits and appended rows, so that the document has changes to save.
  good &= within_ratio(kLimit, "save", milliseconds([&] { large.savefile(); }), copying);
  // The memory check stands to the left of && so that it runs even when a time limit has been
  // missed.
  return memory_is_modest(static_cast<double>(shell.context.files.info(file)->size)) && good;
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget. Being declared first, it also
  // outlives the journey and its windows.
  const auto application = quarn::make_offscreen_application(argc, argv);
  quarn::Journey journey;
  journey.start();
  bool good = false;
  journey.act([&] { good = quarn::run(journey.shell()); });
  return good ? 0 : 1;
}
