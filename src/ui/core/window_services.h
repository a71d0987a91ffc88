// What the screen log and the generic dialogs need of the application around them.
#pragma once

#include <string_view>

#include "core/context.h"

namespace quarn {

class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual Context& context() = 0;
  // Opens the file, folder or record set that the first line of text names.
  virtual void openafile22(std::string_view text) = 0;
  // Opens or brings up the calculator, and hands it text unless that is empty.
  virtual void docomputenumber(std::string_view text) = 0;
  virtual bool has_calculator() const = 0;
  // Minimises the calculator, so that it cannot cover a modal dialog.
  virtual void minicomputepointer() = 0;
};

}  // namespace quarn
