#include "editor/lists/drop_down_rows.h"

#include <algorithm>

#include "core/text/display_text.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr Row kNamesOnPage = 10;
constexpr Row kValuesOnPage = 1000;

}  // namespace

DropDownRows::DropDownRows(NameMatches names) : source_(std::move(names)) { copyxmdmdbftoselectxm(); }

DropDownRows::DropDownRows(SharedChoices values, EmptinessRows emptiness)
    : source_(std::move(values)), emptiness_(emptiness) {
  copyxmdmdbftoselectxm();
}

std::optional<std::size_t> DropDownRows::row_of_digit(int digit) const {
  const std::size_t row = (digit == 0 ? kNamesOnPage : digit) - (page_ > 0 ? 0 : 1);
  if (row >= rows_.size() || rows_[row].kind != DropDownRowKind::Name) return std::nullopt;
  return row;
}

bool DropDownRows::turn_page(DropDownRowKind direction) {
  if (std::ranges::find(rows_, direction, &DropDownRow::kind) == rows_.end()) return false;
  page_ = direction == DropDownRowKind::NextPage ? page_ + 1 : page_ - 1;
  forget_letters();
  copyxmdmdbftoselectxm();
  return true;
}

std::size_t DropDownRows::show_entry(Row entry) {
  forget_letters();
  narrowed_.reset();
  page_ = entry / kValuesOnPage;
  copyxmdmdbftoselectxm();
  return first_listed() + (page_ > 0 ? 1 : 0) + entry % kValuesOnPage;
}

bool DropDownRows::type_letter(char letter) {
  list1quickdm_ += lower({&letter, 1});
  const Column& codes = std::get<SharedChoices>(source_)->codes;
  Rows matching;
  for (Row entry = 0; entry < codes.size(); ++entry) {
    if (contains(codes.cell(entry), list1quickdm_)) matching.push_back(entry);
  }
  if (matching.empty()) return false;
  narrowed_ = std::move(matching);
  page_ = 0;
  copyxmdmdbftoselectxm();
  return true;
}

void DropDownRows::copyxmdmdbftoselectxm() {
  const Row all =
      holds_names() ? std::get<NameMatches>(source_).names.size() : std::get<SharedChoices>(source_)->values.size();
  const Row count = narrowed_ ? static_cast<Row>(narrowed_->size()) : all;
  const Row page_size = holds_names() ? kNamesOnPage : kValuesOnPage;
  const Row end = std::min(count, (page_ + 1) * page_size);

  rows_.clear();
  if (emptiness_ == EmptinessRows::With) {
    rows_.push_back({DropDownRowKind::EmptyValues, "--(空值)"_gbk});
    rows_.push_back({DropDownRowKind::NonEmptyValues, "--(非空值)"_gbk});
  }
  if (page_ > 0) rows_.push_back({DropDownRowKind::PreviousPage, "(上翻)"_gbk});
  for (Row place = page_ * page_size; place < end; ++place) {
    rows_.push_back(row_for(narrowed_ ? (*narrowed_)[place] : place));
  }
  if (end < count) rows_.push_back({DropDownRowKind::NextPage, "(下翻)"_gbk});
}

DropDownRow DropDownRows::row_for(Row entry) const {
  if (const auto* matches = std::get_if<NameMatches>(&source_)) {
    const std::string name(trim_right(matches->names.cell(entry)));
    const std::string digit = std::to_string((entry + 1) % kNamesOnPage);
    return {DropDownRowKind::Name, digit + " " + name, name, matches->records[entry]};
  }
  const Value value = std::get<SharedChoices>(source_)->values.value(entry);
  const std::string text = e_s2(value);
  return {DropDownRowKind::Value, text, value.is_text() ? Value(text) : value};
}

}  // namespace quarn
