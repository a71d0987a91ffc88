// The form <<set>>(!IN<<table>>), in which a record set yields only the records that a table does not hold yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarn {

std::string with_new_records_only(std::string_view record_set, std::string_view table);

// The record set that text restricts; nothing when text has another form, or names another table.
std::optional<std::string> without_new_records_only(Context& context, std::string_view text, std::string_view table);

}  // namespace quarn
