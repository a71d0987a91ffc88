// How the batch name replacer reaches the windows that it is dropped on.
#pragma once

#include <functional>

#include "core/text/replacement_lines.h"

class QWidget;

namespace quarn {

// From now on, a drop on target or on anything in it calls apply, which rewrites its texts and tells the user.
void accept_replacer_drop(QWidget& target, std::function<void(ReplacementLines& lines)> apply);

// Hands lines to the innermost target around widget; false when there is none.
bool drop_replacer_on(QWidget* widget, ReplacementLines& lines);

}  // namespace quarn
