// How Qt is set up for the program, whoever starts it.
#pragma once

class QApplication;

namespace quarn {

// Chinese standard buttons and dialogs, the program's icon, and an event loop that only the program itself ends.
void set_up_qt(QApplication& qt);

}  // namespace quarn
