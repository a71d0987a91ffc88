// The query window as the dialog of a script's 记录集查询输出 statement.
#pragma once

#include <optional>

#include "core/accessory/query_settings.h"
#include "definitions/script_definitions.h"

namespace quarn {

struct Shell;

// Asks modally. Nothing when the user cancels or changes nothing. The record set may use the script's definitions.
std::optional<QuerySettings> edit_query_statement(Shell& shell, const QuerySettings& settings,
                                                  const ScriptDefinitions& macrodim);

}  // namespace quarn
