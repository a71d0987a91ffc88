// File names, between the GBK texts that users and files hold and the bytes that the operating system takes.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace quarn {

// A path as the operating system spells it. Purely textual: nothing here touches the disk.
class Path {
 public:
  Path() = default;
  // From GBK text, in which "\" and "/" both separate.
  static Path from_text(std::string_view text);
  static Path from_native(std::string native);

  // GBK with "/". Bytes that GBK cannot spell are escaped, so from_text(path.text()) is always path again.
  std::string text() const;
  const std::string& native() const { return native_; }

  bool empty() const { return native_.empty(); }
  bool is_absolute() const;
  // As in C:/data. Such a path counts as absolute, and names no file.
  bool has_drive_letter() const;
  Path parent() const;
  // The last component, that without its extension, and the extension without its dot; all in GBK.
  std::string name() const;
  std::string stem() const;
  std::string extension() const;
  std::string native_name() const;
  // Ignores case; extension has no dot.
  bool has_extension(std::string_view extension) const;
  Path with_extension(std::string_view extension) const;
  // Adds the extension to a name that has none. A final "." means "no extension", and is dropped instead.
  Path with_default_extension(std::string_view extension) const;
  // With GBK text added to its name: x.dbf and ".bak" give x.dbf.bak.
  Path with_suffix(std::string_view suffix) const;

  // An absolute right side stands alone.
  Path operator/(const Path& other) const;
  Path operator/(std::string_view text) const { return *this / from_text(text); }
  // The entry of this folder that has the name, in the operating system's bytes.
  Path native_child(std::string_view name) const;

  // Compares spellings; whether two paths name one file is a question for the file system.
  friend auto operator<=>(const Path&, const Path&) = default;

 private:
  std::string native_;
};

}  // namespace quarn
