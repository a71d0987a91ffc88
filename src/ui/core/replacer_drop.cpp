/*
 * Stores each drop handler in a child object of its target widget, so Qt deletes it with the
 * widget. A drop climbs from the widget through its parents and stops at the first handler found.
 */
#include "ui/core/replacer_drop.h"

#include <QWidget>

namespace quarn {
namespace {

struct ReplacerTarget : QObject {
  using QObject::QObject;
  std::function<void(ReplacementLines&)> apply;
};

}  // namespace

void accept_replacer_drop(QWidget& target, std::function<void(ReplacementLines& lines)> apply) {
  (new ReplacerTarget(&target))->apply = std::move(apply);
}

bool drop_replacer_on(QWidget* widget, ReplacementLines& lines) {
  for (; widget; widget = widget->parentWidget()) {
    for (QObject* child : widget->children()) {
      // ReplacerTarget has no Q_OBJECT, which qobject_cast would need.
      if (const auto* target = dynamic_cast<ReplacerTarget*>(child)) {
        target->apply(lines);
        return true;
      }
    }
  }
  return false;
}

}  // namespace quarn
