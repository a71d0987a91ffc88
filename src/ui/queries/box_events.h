// When the query windows look at what has been typed.
#pragma once

#include "ui/widgets/guard.h"

class QObject;
class QWidget;

namespace quarn {

// Runs action after the focus has gone from box to another control, once the key or press that moved it has been
// handled. A pop-up menu or a message does not count, nor does closing the window. owner is the object whose work the
// action does: once it is gone, a call still waiting is dropped, even where the box lives on.
void on_leave(QWidget* box, QObject* owner, Action action);

// Keeps Enter from starting a new line in box, and runs action instead.
void replace_enter(QWidget* box, Action action = {});

}  // namespace quarn
