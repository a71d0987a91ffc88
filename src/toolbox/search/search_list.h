// The list of the file search: its rows, their order, and the filter steps that have narrowed it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolbox/search/found_files.h"

namespace quarn {

enum class SearchOrder { Time, Name, FullPath, Extension, Length, AsAdded, NameLength };
enum class SearchFilter { Folder, Name, Content };
enum class EarlierRows { Clear, Keep };

class SearchList {
 public:
  using ShowPercent = std::function<void(int percent)>;

  explicit SearchList(Context& context) : context_(context) {}

  // Shows all rows in the order in which they were added, and starts the steps afresh with the search box's words.
  // Unless the scope is folders, the list keeps no folder.
  void add(std::vector<FoundFile> found, SearchScope scope, EarlierRows earlier, std::string words);
  bool lists_folders() const { return lists_folders_; }

  // A position counts the rows that are shown.
  std::size_t size() const { return shown_.size(); }
  const FoundFile& at(std::size_t position) const { return rows_[shown_[position]]; }
  // What the content filter found in the file.
  std::string excerpt(std::size_t position) const;

  // Rows that compare equal keep the order they had, except by time.
  void sort(SearchOrder order);

  // Keeps the shown rows that match any of the blank-separated words, as a new step. When none does it says so; then,
  // and without words, the result is false.
  bool filter(SearchFilter kind, std::string_view text, const ShowPercent& show_percent = {});
  bool last_filter_was_content() const { return last_filter_was_content_; }

  bool can_go_back() const { return step_ > 0; }
  bool can_go_forward() const { return step_ + 1 < steps_.size(); }
  // These give the words of the step that they lead to.
  const std::string& go_back() { return go_to(step_ - 1); }
  const std::string& go_forward() { return go_to(step_ + 1); }

 private:
  using Excerpts = std::unordered_map<std::size_t, std::string>;

  struct Step {
    std::vector<bool> visible;
    Excerpts excerpts;
    std::string words;
  };

  const std::string& go_to(std::size_t step);
  void show_visible_rows();
  template <typename KeyOf>
  void sort_by(KeyOf key_of);
  bool matches(SearchFilter kind, std::size_t row, const std::vector<std::string_view>& words);
  bool content_matches(std::size_t row, const std::vector<std::string_view>& words);

  Context& context_;
  std::vector<FoundFile> rows_;
  std::vector<std::size_t> order_;  // of all rows
  std::vector<std::size_t> shown_;
  Excerpts excerpts_;
  std::vector<Step> steps_{Step()};
  std::size_t step_ = 0;
  bool lists_folders_ = false;
  bool last_filter_was_content_ = false;
};

}  // namespace quarn
