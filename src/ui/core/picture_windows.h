// The pictures that a table editor's formulas show beside it.
#pragma once

#include <QObject>
#include <QPointer>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarn {

class PictureWindow;

// Owned by the editor's frame, which its windows follow when it moves, and with which they close.
class PictureWindows : public QObject {
 public:
  PictureWindows(Context& context, QWidget* editor);
  ~PictureWindows() override;

  // Shows a file in the next window of this run, unless pictures are switched off.
  void show(std::string_view file, std::string_view title, const Path& table);
  // To be called before the formulas of a record run, so that they fill the windows from the first.
  void begin_run() { thispictureshowcount_ = 0; }
  // Closes the windows and switches pictures on again.
  void reset();

  // Switched off during runs over many records, and when the user closes a picture.
  bool permittoshowpicture = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PictureWindow* open_window(int number);
  void close_windows();

  Context& context_;
  QWidget* editor_;
  std::vector<QPointer<PictureWindow>> thispicture_;
  std::size_t thispictureshowcount_ = 0;  // the windows that this run has filled
};

}  // namespace quarn
