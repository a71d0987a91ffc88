#include "platform/files/path.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// The printer's sign for a missing character. With two hexadecimal digits it stands for one byte of a native name.
constexpr std::string_view kEscapeUtf8 = "〓";
constexpr std::size_t kLongestUtf8Character = 4;

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Escapes cannot spell "/" or ".", so a text that has been checked for those stays harmless.
std::optional<char> escaped_byte(std::string_view utf8) {
  if (!utf8.starts_with(kEscapeUtf8)) return std::nullopt;
  const std::string_view digits = utf8.substr(kEscapeUtf8.size(), 2);
  unsigned char byte = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
  if (byte < 0x80 && byte != '\\') return std::nullopt;
  return static_cast<char>(byte);
}

// Appends the GBK spelling of what native begins with, and returns how many bytes that took.
std::size_t spell_first_character(std::string_view native, std::string& text) {
  if (native.front() != '\\' && !native.starts_with(kEscapeUtf8)) {
    for (std::size_t size = 1; size <= std::min(kLongestUtf8Character, native.size()); ++size) {
      if (const auto character = try_to_gbk(native.substr(0, size))) {
        text += *character;
        return size;
      }
    }
  }
  text += "〓"_gbk + fmt::format("{:02X}", static_cast<unsigned char>(native.front()));
  return 1;
}

std::string spell(std::string_view native) {
  if (native.find('\\') == kNotFound && native.find(kEscapeUtf8) == kNotFound) {
    if (std::ranges::all_of(native, is_ascii)) return std::string(native);
    if (auto text = try_to_gbk(native)) return std::move(*text);
  }
  std::string text;
  while (!native.empty()) native.remove_prefix(spell_first_character(native, text));
  return text;
}

std::size_t name_start(std::string_view native) {
  const std::size_t slash = native.rfind('/');
  return slash == kNotFound ? 0 : slash + 1;
}

// The position of the last dot of the name, or the end of the path.
std::size_t stem_end(std::string_view native) {
  const std::size_t dot = native.rfind('.');
  return dot == kNotFound || dot < name_start(native) ? native.size() : dot;
}

}  // namespace

Path Path::from_text(std::string_view text) {
  const std::string utf8 = to_utf8(text);
  std::string native;
  for (std::string_view rest = utf8; !rest.empty();) {
    if (const auto byte = escaped_byte(rest)) {
      native += *byte;
      rest.remove_prefix(kEscapeUtf8.size() + 2);
    } else {
      native += rest.front() == '\\' ? '/' : rest.front();
      rest.remove_prefix(1);
    }
  }
  return from_native(std::move(native));
}

Path Path::from_native(std::string native) {
  Path path;
  path.native_ = std::move(native);
  return path;
}

std::string Path::text() const { return spell(native_); }

bool Path::has_drive_letter() const {
  if (native_.size() < 2 || native_[1] != ':' || (native_.size() > 2 && native_[2] != '/')) return false;
  return (native_[0] >= 'A' && native_[0] <= 'Z') || (native_[0] >= 'a' && native_[0] <= 'z');
}

bool Path::is_absolute() const { return native_.starts_with('/') || has_drive_letter(); }

Path Path::parent() const {
  const std::size_t start = name_start(native_);
  return from_native(native_.substr(0, start > 1 ? start - 1 : start));
}

std::string Path::native_name() const { return native_.substr(name_start(native_)); }

std::string Path::name() const { return spell(native_name()); }

std::string Path::stem() const { return from_native(native_.substr(0, stem_end(native_))).name(); }

std::string Path::extension() const {
  return spell(std::string_view(native_).substr(std::min(stem_end(native_) + 1, native_.size())));
}

bool Path::has_extension(std::string_view wanted) const { return equal_ignoring_case(extension(), wanted); }

Path Path::with_extension(std::string_view extension) const {
  const Path bare = from_native(native_.substr(0, stem_end(native_)));
  return extension.empty() ? bare : bare.with_suffix("." + std::string(extension));
}

Path Path::with_default_extension(std::string_view extension) const {
  if (native_.ends_with('.')) return with_extension("");
  return empty() || stem_end(native_) < native_.size() ? *this : with_extension(lower(extension));
}

Path Path::with_suffix(std::string_view suffix) const { return from_native(native_ + from_text(suffix).native_); }

Path Path::operator/(const Path& other) const {
  return empty() || other.is_absolute() ? other : native_child(other.native_);
}

Path Path::native_child(std::string_view name) const {
  return from_native(native_ + (empty() || native_.ends_with('/') ? "" : "/") + std::string(name));
}

}  // namespace quarn
