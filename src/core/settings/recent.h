// Remembering what the user has opened.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/settings/history.h"

namespace quarn {

enum class HistoryKind { RecordSets, Tables, Scripts, Queries, Folders };

History& history_of(Settings& settings, HistoryKind kind);

// Puts a path or expression on top of a history; the folder of a file goes on top of the folder history too.
void mhrefresh(Context& context, std::string_view text, HistoryKind kind);

// Makes the folder of a file just saved the start of file dialogs, and the top of the folder history.
void remember_folder_of(Context& context, const Path& file);

// Puts a file that is not temporary on top of jb_openedfile, and saves the settings.
void recordhasopenedfile(Context& context, const Path& file);

}  // namespace quarn
