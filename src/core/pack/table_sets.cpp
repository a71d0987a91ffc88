#include "core/pack/table_sets.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "platform/files/replace.h"
#include "platform/table/companions.h"

namespace quarn {
namespace {

// A table finds a companion spelled in another case too, so case must not keep them apart.
std::string folded(const Path& path) {
  std::string text = path.native();
  for (char& byte : text) {
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  }
  return text;
}

class Partition {
 public:
  explicit Partition(std::size_t count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }

  std::size_t root(std::size_t item) {
    while (parents_[item] != item) item = parents_[item] = parents_[parents_[item]];
    return item;
  }
  // The lower place becomes the root, so that a set is numbered by its first file.
  void join(std::size_t a, std::size_t b) {
    const std::size_t first = root(a);
    const std::size_t second = root(b);
    parents_[std::max(first, second)] = std::min(first, second);
  }

 private:
  std::vector<std::size_t> parents_;
};

}  // namespace

std::vector<std::size_t> number_table_sets(const std::vector<Path>& files) {
  std::unordered_map<std::string, std::vector<std::size_t>> places;
  places.reserve(files.size());
  for (std::size_t place = 0; place < files.size(); ++place) places[folded(files[place])].push_back(place);

  Partition partition(files.size());
  for (std::size_t place = 0; place < files.size(); ++place) {
    const std::string own = folded(files[place]);
    for (const Path& companion : possible_companions(files[place])) {
      const std::string name = folded(companion);
      if (name == own) continue;
      if (const auto found = places.find(name); found != places.end()) {
        for (const std::size_t other : found->second) partition.join(place, other);
      }
    }
  }
  std::vector<std::size_t> numbers(files.size());
  for (std::size_t place = 0; place < files.size(); ++place) numbers[place] = partition.root(place);
  return numbers;
}

std::size_t TableSet::place_of(const Path& member) const {
  return std::ranges::find(members, member) - members.begin();
}

bool TableSet::complete() const { return std::ranges::all_of(staged, std::identity()); }

TableSets::TableSets(const std::vector<Path>& files) {
  const std::vector<std::size_t> numbers = number_table_sets(files);
  std::unordered_map<std::size_t, std::size_t> sizes;
  for (const std::size_t number : numbers) ++sizes[number];
  std::unordered_map<std::size_t, TableSet*> set_of_number;
  for (std::size_t place = 0; place < files.size(); ++place) {
    if (sizes[numbers[place]] < 2) continue;
    TableSet*& set = set_of_number[numbers[place]];
    if (!set) set = sets_.emplace_back(std::make_unique<TableSet>()).get();
    if (std::ranges::count(set->members, files[place]) > 0) continue;
    set->members.push_back(files[place]);
    by_file_.emplace_back(files[place], set);
  }
  std::erase_if(by_file_, [](const auto& entry) { return entry.second->members.size() < 2; });
  std::ranges::sort(by_file_);
  for (const std::unique_ptr<TableSet>& set : sets_) {
    set->staged.assign(set->members.size(), false);
    set->attributes.resize(set->members.size());
    // The set is known by a member whose companions are in it: the table.
    const auto has_companion = [&](const Path& member) {
      return std::ranges::any_of(possible_companions(member), [&](const Path& companion) {
        return std::ranges::any_of(
            set->members, [&](const Path& other) { return other != member && folded(other) == folded(companion); });
      });
    };
    set->table = std::ranges::find_if(set->members, has_companion) - set->members.begin();
    if (set->table == set->members.size()) set->table = 0;
  }
}

TableSets::TableSets(TableSets&&) noexcept = default;
TableSets& TableSets::operator=(TableSets&&) noexcept = default;
TableSets::~TableSets() = default;

TableSet* TableSets::set_of(const Path& file) {
  const auto found = std::ranges::lower_bound(by_file_, file, {}, &std::pair<Path, TableSet*>::first);
  return found != by_file_.end() && found->first == file ? found->second : nullptr;
}

std::vector<TableSet*> TableSets::unfinished() {
  std::vector<TableSet*> unfinished;
  for (const std::unique_ptr<TableSet>& set : sets_) {
    if (!set->failed && !set->complete() && std::ranges::any_of(set->staged, std::identity())) {
      unfinished.push_back(set.get());
    }
  }
  return unfinished;
}

}  // namespace quarn
