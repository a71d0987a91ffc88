/*
 * Splits one typed line into kind, search text and replacement at the last marker in it.
 */
#include "core/find_command.h"

#include "platform/text/chars.h"

namespace quarn {

FindCommand FindCommand::parse(std::string_view command) {
  constexpr std::pair<std::string_view, Kind> kMarkers[] = {{"/=/", Kind::ReplaceOne}, {"/==/", Kind::ReplaceAll}};
  FindCommand parsed{.search = std::string(command)};
  for (const auto& [marker, kind] : kMarkers) {
    const std::size_t at = find_last_text(command, marker);
    // In "a/=/b/==/c" the "/==/" at 5 lies past the search "a", so it wins and the search becomes
    // "a/=/b".
    if (at == kNotFound || (parsed.kind != Kind::Find && at < parsed.search.size())) continue;
    parsed = {kind, std::string(command.substr(0, at)), std::string(command.substr(at + marker.size()))};
  }
  return parsed;
}

}  // namespace quarn
