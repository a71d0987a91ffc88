#include "platform/files/named_values.h"

#include <algorithm>
#include <unordered_map>

#include "platform/files/file_error.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"

namespace quarn {

NamedValues::NamedValues(std::vector<Entry> entries) {
  std::unordered_map<std::string, std::size_t> positions;
  for (auto& [name, content] : entries) {
    const auto [position, is_new] = positions.try_emplace(upper(name), entries_.size());
    if (is_new) entries_.emplace_back(position->first, Variable());
    entries_[position->second].second = std::move(content);
  }
}

void NamedValues::set(std::string_view name, Variable content) {
  std::string key = upper(name);
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  if (found == entries_.end()) {
    entries_.emplace_back(std::move(key), std::move(content));
  } else {
    found->second = std::move(content);
  }
}

void NamedValues::erase(std::string_view name) {
  std::erase_if(entries_, [key = upper(name)](const Entry& entry) { return entry.first == key; });
}

const Variable* NamedValues::find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, upper(name), &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

const Value* NamedValues::find_value(std::string_view name) const { return std::get_if<Value>(find(name)); }

const Array* NamedValues::find_array(std::string_view name) const { return std::get_if<Array>(find(name)); }

Value NamedValues::value_or(std::string_view name, Value fallback) const {
  const Value* value = find_value(name);
  return value && value->type() == fallback.type() ? *value : fallback;
}

NamedValues load_named_values(FileSystem& files, const Path& path) {
  const std::string bytes = read_file(files, path);
  try {
    return decode_named_values(bytes);
  } catch (const Error&) {
    throw file_error(ErrorCode::DamagedFile, files.locate(path));
  }
}

void save_named_values(FileSystem& files, const Path& path, const NamedValues& values) {
  write_file(files, path, encode_named_values(values));
}

}  // namespace quarn
