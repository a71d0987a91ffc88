// The small window (editdbfformpicture) that shows one picture file, scaled to fit and zoomed by the mouse wheel.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/menus.h"

class QScrollArea;

namespace quarn {

class PictureWindow : public Dialog {
 public:
  explicit PictureWindow(Context& context);

  // Shows nothing when the file is missing or is no picture.
  void show_file(const Path& file, std::string_view caption);

 private:
  class Image;

  void zoom(int pixels);
  MenuEntries popup_entries();
  // Copies the picture to a file that the user names.
  void savetoanotherpicture();
  // Hands the picture to the desktop's own viewer.
  void openthispicture();

  Context& context_;
  QScrollArea* area_;
  Image* image_;
  Path file_;
};

}  // namespace quarn
