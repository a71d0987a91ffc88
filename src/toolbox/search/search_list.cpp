#include "toolbox/search/search_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "core/files/file_search.h"
#include "core/files/path_texts.h"
#include "core/host.h"
#include "core/long_run.h"
#include "platform/files/walk.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestExcerpt = 254;
constexpr std::size_t kSortedPathBytes = 240;

bool holds_word(std::string_view subject, std::string_view word) {
  if (!has_wildcards(word)) return contains(subject, word, Case::Ignore);
  return matches_wildcards("*" + std::string(word) + "*", subject, Case::Ignore);
}

std::string nothing_found_text(SearchFilter kind) {
  const std::string& news =
      kind == SearchFilter::Content ? "未发现有相关文件，按任意键恢复"_gbk : "未发现有相关文件，按任意键后恢复"_gbk;
  return news + "\n" + "注意：某些字符有全角和半角的区别，可以手工转换再搜索"_gbk;
}

}  // namespace

void SearchList::add(std::vector<FoundFile> found, SearchScope scope, EarlierRows earlier, std::string words) {
  if (earlier == EarlierRows::Clear) rows_.clear();
  std::ranges::move(found, std::back_inserter(rows_));
  lists_folders_ = scope == SearchScope::Folders;
  if (!lists_folders_) std::erase_if(rows_, [](const FoundFile& row) { return row.length < 0; });

  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), 0);
  steps_ = {Step{.visible = std::vector(rows_.size(), true), .words = std::move(words)}};
  go_to(0);
}

std::string SearchList::excerpt(std::size_t position) const {
  const auto found = excerpts_.find(shown_[position]);
  return found == excerpts_.end() ? "" : found->second;
}

template <typename KeyOf>
void SearchList::sort_by(KeyOf key_of) {
  std::vector<std::invoke_result_t<KeyOf, const FoundFile&>> keys;
  std::ranges::transform(rows_, std::back_inserter(keys), key_of);
  std::ranges::stable_sort(order_, [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
}

void SearchList::sort(SearchOrder order) {
  switch (order) {
    case SearchOrder::Time:
      std::iota(order_.begin(), order_.end(), 0);
      sort_by([](const FoundFile& row) { return row.time; });
      break;
    case SearchOrder::Name:
      sort_by([](const FoundFile& row) { return lower(justmyfilename(row.path)); });
      break;
    case SearchOrder::FullPath:
      sort_by([](const FoundFile& row) { return lower(cut(row.path, kSortedPathBytes)); });
      break;
    case SearchOrder::Extension:
      sort_by([](const FoundFile& row) { return lower(justmyfileext(row.path)); });
      break;
    case SearchOrder::Length:
      sort_by([](const FoundFile& row) { return row.length; });
      break;
    case SearchOrder::AsAdded:
      std::iota(order_.begin(), order_.end(), 0);
      break;
    case SearchOrder::NameLength:
      sort_by([](const FoundFile& row) { return justmyfilename(row.path).size(); });
      break;
  }
  show_visible_rows();
}

bool SearchList::filter(SearchFilter kind, std::string_view text, const ShowPercent& show_percent) {
  std::vector<std::string_view> words = split(text, " ");
  std::erase(words, "");
  if (words.empty()) return false;
  last_filter_was_content_ = kind == SearchFilter::Content;
  if (last_filter_was_content_) {
    if (has_wildcards(text)) context_.host.message("此种方式下的搜索，?*均视为该字符"_gbk);
    excerpts_.clear();
  }

  std::vector<bool> matched(rows_.size());
  long shown_percent = -1;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (!steps_[step_].visible[row]) continue;
    const long percent = std::lround(100.0 * (row + 1) / rows_.size());
    if (show_percent && std::exchange(shown_percent, percent) != percent) show_percent(percent);
    poll_long_run(context_);
    matched[row] = matches(kind, row, words);
  }
  if (std::ranges::count(matched, true) == 0) {
    context_.host.message(nothing_found_text(kind));
    return false;
  }
  steps_.resize(step_ + 1);
  steps_.push_back({std::move(matched), excerpts_, std::string(text)});
  go_forward();
  return true;
}

bool SearchList::matches(SearchFilter kind, std::size_t row, const std::vector<std::string_view>& words) {
  if (kind == SearchFilter::Content) return content_matches(row, words);
  const std::string& path = rows_[row].path;
  const std::string subject = kind == SearchFilter::Folder ? justmypath(path) : justmyfilename(path);
  return std::ranges::any_of(words, [&](std::string_view word) { return holds_word(subject, word); });
}

bool SearchList::content_matches(std::size_t row, const std::vector<std::string_view>& words) {
  const std::string& path = rows_[row].path;
  try {
    for (const std::string_view word : words) {
      const std::optional<std::string> found = searchcharinfile(context_, word, Path::from_text(path));
      if (found) excerpts_[row] = std::string(cut(excerpts_[row] + "..." + kCrLf + *found, kLongestExcerpt));
    }
    return excerpts_.contains(row);
  } catch (const Error&) {
    context_.host.message("无法打开文件:"_gbk + path + "\n" + "在查询结果予以留置"_gbk);
    return true;
  }
}

const std::string& SearchList::go_to(std::size_t step) {
  excerpts_ = steps_.at(step).excerpts;
  step_ = step;
  show_visible_rows();
  return steps_[step].words;
}

void SearchList::show_visible_rows() {
  const std::vector<bool>& visible = steps_[step_].visible;
  shown_.clear();
  std::ranges::copy_if(order_, std::back_inserter(shown_), [&](std::size_t row) { return visible[row]; });
}

}  // namespace quarn
