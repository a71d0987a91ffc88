// Everything that a window's source file is built from, in one include.
#pragma once

#include "platform/text/gbk.h"
#include "ui/widgets/choices.h"
#include "ui/widgets/clipboard.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/guard.h"
#include "ui/widgets/layouts.h"
#include "ui/widgets/line_box.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/menus.h"
#include "ui/widgets/messages.h"
#include "ui/widgets/text_adapter.h"
#include "ui/widgets/text_box.h"
