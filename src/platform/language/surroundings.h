// What the interpreter needs from the program around it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/table/table.h"
#include "platform/value/value.h"

namespace quarn {

// Used as it is, it has the machine's clock, no console, no Escape key and no tables.
class Surroundings {
 public:
  virtual ~Surroundings() = default;

  // Takes the output of ?, ??, display and list, unless the run captures it.
  virtual void print(std::string_view text);
  virtual DateTime now();
  // Whether Escape was pressed since the last poll.
  virtual bool poll_escape();
  // For the use statement; name is as the user wrote it, perhaps without an extension. Throws Error.
  virtual Table open_table(std::string_view name);
};

// Variables that live outside the interpreter, such as the settings. They act as public variables. Names arrive in
// lower case.
class OutsideVariables {
 public:
  virtual ~OutsideVariables() = default;

  // Nothing when there is no such variable.
  virtual std::optional<Variable> get(std::string_view name) const = 0;
  // Only called for a name that get() knows. May throw Error to refuse the content.
  virtual void set(std::string_view name, const Variable& content) = 0;
};

}  // namespace quarn
