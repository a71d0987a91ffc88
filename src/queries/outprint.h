// Runs a query over one record set into a table, a workbook, a text file or the screen log.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/accessory/query_settings.h"
#include "engine/engine.h"

namespace quarn {

struct OutputRun {
  // A silent run, as scripts make it, asks nothing and reports its success in the screen log only.
  bool interactive = false;
  // For an interactive run: the record set, when the caller has evaluated it already.
  std::optional<Table> flk;
  // What a text output names as its source, in place of the record set.
  std::string essfrom;
  // Shows a text output that the user wants to see. Without it, that is not offered.
  std::function<void(const Path&)> view_text;
};

// Gives the table that an interactive run has written, for the caller to open. A failure is reported, clears
// executeready and leaves an existing output as it was. Throws Aborted when the user stops a script.
std::optional<Path> outprint(Engine& engine, const QuerySettings& query, const OutputRun& run = {});

}  // namespace quarn
