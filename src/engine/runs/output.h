// Where the records that a run has computed go.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quarn {

// Writes the result of a run to "<S>", the screen log; to a workbook; to "x.dbf(3)", in the dBASE III version; or to a
// table. A table gets the accessory information, when that is given. Throws Error or Failed.
void write_output(Engine& engine, const Table& table, std::string_view output,
                  std::optional<std::string> accessory = std::nullopt);

}  // namespace quarn
