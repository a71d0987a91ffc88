// The check that every name from a save dialog goes through.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/host.h"

namespace quarn {

struct SaveName {
  Path file;               // empty when nothing is to be saved
  bool cancelled = false;  // and the user wants to give up what led to the save as well

  explicit operator bool() const { return !file.empty(); }
};

// Forces the extension, if one is given, and asks with those buttons before an existing file is overwritten. A file
// that is in use is refused with a message. Where Cancel is offered, an empty name counts as Cancel.
SaveName chkfilename(Context& context, const Path& name, std::string_view extension = {},
                     Buttons buttons = Buttons::YesNo);

}  // namespace quarn
