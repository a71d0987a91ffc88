#include "toolbox/backup/archive_names.h"

#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr char kKeepMark = '\x01';
constexpr char kBeforeLast = '\x02';

}  // namespace

ArchiveNames ArchiveNames::parse(std::string_view stored) {
  ArchiveNames names{.keep_start_time = stored.starts_with(kKeepMark)};
  if (names.keep_start_time) stored.remove_prefix(1);
  const std::size_t mark = stored.find(kBeforeLast);
  names.base = Path::from_text(stored.substr(0, mark));
  if (mark != kNotFound) names.last = Path::from_text(stored.substr(mark + 1));
  return names;
}

std::string ArchiveNames::stored() const {
  return std::string(keep_start_time ? 1 : 0, kKeepMark) + base.text() + (last ? kBeforeLast + last->text() : "");
}

void ArchiveNames::continue_from(const Path& archive) {
  last = base = archive;
  const std::string name = archive.name();
  if (!matches_wildcards("*(after*).*", name, Case::Ignore)) return;
  base = archive.parent() / (name.substr(0, find_text(name, "(after", 0, Case::Ignore)) + "." + archive.extension());
}

Path ArchiveNames::archive_for(std::string_view start_time) const {
  std::string digits(start_time);
  std::erase_if(digits, [](char byte) { return byte == ':' || byte == '.' || byte == ' '; });
  const std::string extension = base.extension().empty() ? "hmxbkf" : base.extension();
  return base.parent() / (base.stem() + "(after" + digits + "-)." + extension);
}

}  // namespace quarn
