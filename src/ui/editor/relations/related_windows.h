// An editor's related windows: linking them, at its opening and from the relations dialog, and closing them with it.
#pragma once

#include <cstddef>

#include "ui/editor/editor_feature.h"

namespace quarn {

class EditorWindow;

class RelatedWindows final : public EditorFeature {
 public:
  explicit RelatedWindows(EditorWindow& window) : window_(window) {}

  // Shows the relations dialog, and links the relation that is confirmed there.
  void configrelationdbf();

  void opened() override;
  void current_cell_changed() override;
  void master_moving() override;
  void closing() override;

 private:
  // Opens the child behind this window. False, after a message, when nothing was linked.
  bool link(std::size_t relation);
  void link_and_announce(std::size_t relation);

  EditorWindow& window_;
};

}  // namespace quarn
