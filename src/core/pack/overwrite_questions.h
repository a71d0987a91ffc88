// Asks what to do with files that a restore finds in its way. One object serves all the archives of one restore.
#pragma once

#include <optional>
#include <vector>

#include "core/host.h"

namespace quarn {

class OverwriteQuestions {
 public:
  // Yes to overwrite existing, No to write next_free instead, or Cancel. When the first three answers agree, the user
  // is offered to let them stand for all further files.
  Answer decide(Host& host, const Path& existing, const Path& next_free);

 private:
  std::vector<Answer> answers_;
  std::optional<Answer> standing_;
};

}  // namespace quarn
