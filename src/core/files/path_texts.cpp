#include "core/files/path_texts.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::size_t last_separator(std::string_view path) { return find_last_any(path, "\\/"); }

}  // namespace

std::string justmyfilename(std::string_view path) {
  const std::size_t separator = last_separator(path);
  return std::string(trim_right(separator == kNotFound ? path : path.substr(separator + 1)));
}

std::string justmypath(std::string_view path) {
  const std::size_t separator = last_separator(path);
  return separator == kNotFound ? "" : std::string(trim_right(path.substr(0, separator)));
}

std::string justmyfileext(std::string_view path) {
  const std::string name = justmyfilename(path);
  const std::size_t dot = find_last_any(name, ".");
  return dot == kNotFound ? "" : name.substr(dot + 1);
}

std::string mydefaultext(std::string_view name, std::string_view extension) {
  const std::string trimmed(trim_right(name));
  return contains(justmyfilename(name), ".") ? trimmed : trimmed + "." + lower(extension);
}

std::string modipathdot(std::string_view path) {
  const std::string folded = replace_all(upper(trim_right(path)), "\\", "/");
  std::vector<std::string> parts;
  for (const std::string_view part : split(folded, "/")) {
    parts.push_back(std::string(part) + (contains(part, ".") ? "" : "."));
  }
  return join(parts, "/");
}

std::string folder_text(const Path& folder) { return folder.native_child("").text(); }

std::string dispcap(const Path& file) { return file.name() + "<路径:"_gbk + file.parent().text() + ">"; }

}  // namespace quarn
