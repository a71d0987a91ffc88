// Files of named values and arrays, in which settings and saved queries are kept.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/path.h"
#include "platform/value/value.h"

namespace quarn {

class FileSystem;

// Names ignore case and are kept in upper case, in the order in which they were first set.
class NamedValues {
 public:
  using Entry = std::pair<std::string, Variable>;

  NamedValues() = default;
  // Of entries with one name, the last holds.
  explicit NamedValues(std::vector<Entry> entries);

  void set(std::string_view name, Variable content);
  void erase(std::string_view name);
  // Null when there is no such name, or it holds the other kind.
  const Variable* find(std::string_view name) const;
  const Value* find_value(std::string_view name) const;
  const Array* find_array(std::string_view name) const;
  // The fallback also stands in for a value whose type differs from its own.
  Value value_or(std::string_view name, Value fallback) const;
  const std::vector<Entry>& entries() const { return entries_; }

  friend bool operator==(const NamedValues&, const NamedValues&) = default;

 private:
  std::vector<Entry> entries_;
};

// The bytes that begin a file whose first entry is an array of this name; they tell what kind of file it is.
inline constexpr std::size_t kNamedValueHeadSize = 32;
std::string named_array_head(std::string_view name);

std::string encode_named_values(const NamedValues& values);
// Throws the damaged file Error. What follows the end mark is ignored.
NamedValues decode_named_values(std::string_view bytes);

// Both throw Error; a failed save leaves the file as it was.
NamedValues load_named_values(FileSystem& files, const Path& path);
void save_named_values(FileSystem& files, const Path& path, const NamedValues& values);

}  // namespace quarn
