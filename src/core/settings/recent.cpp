/*
 * Records what the user opens or saves in the settings held by the Context. Each history goes
 * through mhrefresh(), which picks the list by kind, while opened files have a list of their own
 * that carries times and is saved at once.
 */
#include "core/settings/recent.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "platform/files/file_system.h"

namespace quarn {

History& history_of(Settings& settings, HistoryKind kind) {
  // The order must match that of HistoryKind, whose number is the index; at() throws on a kind
  // beyond the five.
  const std::array histories{&settings.jbxx_addpopbar0, &settings.jbxx_addpopbar1, &settings.jbxx_addpopbar2,
                             &settings.jbxx_addpopbar3, &settings.jb_addpopbar4};
  return *histories.at(static_cast<std::size_t>(kind));
}

void mhrefresh(Context& context, std::string_view text, HistoryKind kind) {
  const bool is_file = kind != HistoryKind::RecordSets && kind != HistoryKind::Folders;
  if (is_file && !text.empty()) context.settings.jb_addpopbar4.add(Path::from_text(text).parent().text());
  history_of(context.settings, kind).add(text);
}

void remember_folder_of(Context& context, const Path& file) {
  context.settings.jbxx_predir = context.files.locate(file).parent();
  mhrefresh(context, context.settings.jbxx_predir.text(), HistoryKind::Folders);
}

void recordhasopenedfile(Context& context, const Path& file) {
  if (file.name().starts_with('~')) return;
  const Path path = context.files.locate(file);
  std::vector<OpenedFile>& opened = context.settings.jb_openedfile;
  // Erasing the same path first keeps each file listed once, with its latest time.
  std::erase_if(opened, [&](const OpenedFile& entry) { return entry.path == path; });
  opened.insert(opened.begin(), {path, context.host.now()});
  if (opened.size() > kMaxOpenedFiles) opened.pop_back();
  savepointermem(context);
}

}  // namespace quarn
