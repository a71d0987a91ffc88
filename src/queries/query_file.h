// Query files (.inq), which hold either a query over one record set or a comparison of two.
#pragma once

#include <optional>
#include <variant>

#include "core/accessory/query_settings.h"
#include "platform/files/file_system.h"
#include "queries/comparison/comparison_settings.h"

namespace quarn {

using SavedQuery = std::variant<QuerySettings, ComparisonSettings>;

// Nothing when the file begins like neither kind. Throws Error when it cannot be read, or is damaged further on.
std::optional<SavedQuery> read_query_file(FileSystem& files, const Path& file);

// Throws Error, leaving the file as it was.
void write_query_file(FileSystem& files, const Path& file, const SavedQuery& query);

}  // namespace quarn
