/*
 * Keeps a column's cells in one flat buffer, or its memos in a vector of shared strings, and lets
 * copies share either. Rows from stored_ up to size_ exist only as a count and read as the empty
 * cell. Writers go through writable_cell or set_memo, which first make the storage unshared and
 * complete where needed. pick, renamed and converted leave their source alone and return new
 * columns, sharing storage where the cells can stay as they are.
 */
#include "platform/table/column.h"

#include <algorithm>
#include <numeric>

#include "platform/table/cell_format.h"
#include "platform/table/conversion.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// How many cells ahead a pick asks for memory, so that a shuffled order does not wait for each one.
constexpr std::size_t kLookAhead = 16;

// Runs while field_ is being initialised, so a bad width throws before the empty cell is derived
// from it.
Field checked(Field field) {
  check_width(field);
  return field;
}

// Leaves out the name, since fields that differ only there can share the same cells.
bool same_layout(const Field& a, const Field& b) {
  return a.type == b.type && a.width == b.width && a.decimals == b.decimals;
}

}  // namespace

Rows rows_up_to(std::size_t count) {
  Rows rows(count);
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

Column::Column(Field field, Row rows)
    : field_(checked(std::move(field))), is_memo_(field_.is_memo()), empty_cell_(empty_cell(field_)), size_(rows) {}

// The buffer must hold at least rows times the field's width in bytes.
Column::Column(Field field, Row rows, LargeBuffer<char> cells) : Column(std::move(field), rows) {
  buffer_ = std::make_shared<LargeBuffer<char>>(std::move(cells));
  cells_ = buffer_->data();
  stored_ = rows;
}

Column::Column(Field field, std::vector<MemoText> memos) : Column(std::move(field), static_cast<Row>(memos.size())) {
  memos_ = std::make_shared<std::vector<MemoText>>(std::move(memos));
  stored_ = size_;
}

Value Column::value(Row row) const { return decode_cell(field_, cell(row)); }

Decimal Column::number(Row row) const { return decode_number(field_, cell(row)); }

void Column::set(Row row, const Value& value) {
  if (is_memo_) return set_memo(row, value.text());
  // The cell is made writable before the value is encoded, so a refused value may still leave the
  // storage unshared and filled out, with the same contents.
  encode_cell(field_, value, writable_cell(row));
}

void Column::set_number(Row row, const Decimal& number) {
  if (is_memo_) return set(row, number);
  encode_number(field_, number, writable_cell(row));
}

void Column::set_cell(Row row, std::string_view bytes) {
  if (is_memo_) return set_memo(row, bytes);
  if (stored_ == size_) return encode_text(bytes, empty_cell_.size(), writable_cell(row));
  // bytes may be one of this column's own cells, which move when it grows.
  const std::string kept(bytes);
  encode_text(kept, empty_cell_.size(), writable_cell(row));
}

// The empty cell has the full width already, so binary zeros are copied without any padding by
// blanks.
void Column::clear(Row row) { set_cell(row, empty_cell_); }

void Column::resize(Row rows) {
  size_ = rows;
  // Forgetting the dropped rows matters when the column grows again: after 10 rows, then 4, then
  // 10, rows 4 to 9 read as empty.
  stored_ = std::min(stored_, rows);
}

void Column::append(const Column& other) {
  // Converting first means that an overflow leaves this column unchanged. It also makes appending
  // a column to itself work: the copy holds on to the old storage, so store_all moves this column
  // to a new one.
  Column added = other.converted(field_);
  const Row first = size_;
  if (first == 0) {
    *this = std::move(added);
    return;
  }
  resize(first + added.size_);
  if (added.stored_ == 0) return;
  store_all();
  if (is_memo_) {
    std::copy_n(added.memos_->begin(), added.stored_, memos_->begin() + first);
  } else {
    std::copy_n(added.cells_, added.stored_ * empty_cell_.size(), cells_ + first * empty_cell_.size());
  }
}

Column Column::pick(std::span<const Row> rows) const {
  const auto count = static_cast<Row>(rows.size());
  // With nothing stored, any selection consists of empty cells.
  if (stored_ == 0) return Column(field_, count);
  if (is_memo_) {
    std::vector<MemoText> memos;
    memos.reserve(count);
    // kNoRow is never below stored_, so it yields a null memo; the other texts are shared, not
    // copied.
    for (const Row row : rows) memos.push_back(row < stored_ ? (*memos_)[row] : nullptr);
    return Column(field_, std::move(memos));
  }
  const std::size_t width = empty_cell_.size();
  LargeBuffer<char> cells(count * width);
  for (std::size_t at = 0; at < count; ++at) {
    if (at + kLookAhead < count) __builtin_prefetch(cell(rows[at + kLookAhead]).data());
    copy_cell(cells.data() + at * width, cell(rows[at]).data(), width);
  }
  return Column(field_, count, std::move(cells));
}

Column Column::renamed(std::string_view name) const {
  Column result = *this;
  result.field_.name = upper(name);
  return result;
}

Column Column::converted(const Field& field) const {
  if (same_layout(field_, field)) return renamed(field.name);
  const ValueType type = field.value_type();
  const bool stays_text = type == ValueType::Text && field_.value_type() == ValueType::Text;
  Column result(field, size_);
  for (Row row = 0; row < stored_; ++row) {
    if (stays_text) {
      // The padding of a fixed cell is dropped so that it does not end up in a memo, while a
      // memo's own trailing blanks are kept.
      result.set_cell(row, is_memo_ ? cell(row) : trim_right(cell(row)));
    } else if (cell(row) != empty_cell_) {
      result.set(row, convert_value(value(row), type));
    }
  }
  return result;
}

bool operator==(const Column& a, const Column& b) {
  if (a.field_ != b.field_ || a.size_ != b.size_) return false;
  // Shared storage alone is not enough: a copy that was shrunk and grown again has fewer stored
  // rows and may read differently.
  if (a.buffer_ == b.buffer_ && a.memos_ == b.memos_ && a.stored_ == b.stored_) return true;
  for (Row row = 0; row < a.size_; ++row) {
    if (a.cell(row) != b.cell(row)) return false;
  }
  return true;
}

std::string_view Column::memo(Row row) const {
  const MemoText& text = (*memos_)[row];
  return text ? *text : empty_cell_;
}

void Column::store_all() {
  if (is_memo_) {
    store_all_memos();
  } else {
    store_all_cells();
  }
  stored_ = size_;
}

void Column::store_all_memos() {
  using Memos = std::vector<MemoText>;
  // A count of 0 means no storage yet; above 1 it is shared.
  if (memos_.use_count() != 1) memos_ = memos_ ? std::make_shared<Memos>(*memos_) : std::make_shared<Memos>();
  // Shrinking first discards memos left over from an earlier resize, which a single resize to
  // size_ would bring back.
  memos_->resize(stored_);
  memos_->resize(size_);
}

void Column::store_all_cells() {
  const std::size_t used = stored_ * empty_cell_.size();
  const std::size_t needed = size_ * empty_cell_.size();
  if (buffer_.use_count() != 1 || buffer_->size() < needed) {
    // Growth at least doubles the used space, so adding rows one by one does not copy everything
    // each time: 100 full rows that need 101 get room for 200. Mere unsharing takes the exact
    // size.
    auto own = std::make_shared<LargeBuffer<char>>(needed > used ? std::max(needed, 2 * used) : needed);
    std::copy_n(cells_, used, own->data());
    buffer_ = std::move(own);
    cells_ = buffer_->data();
  }
  // One byte value is enough, as an empty cell repeats a single byte. This also overwrites what a
  // shrink left behind.
  std::fill(cells_ + used, cells_ + needed, empty_cell_.front());
}

char* Column::writable_cell(Row row) {
  // The bounds check can wait for this slower path, because stored_ never exceeds size_.
  if (row >= stored_ || buffer_.use_count() != 1) {
    check_row(row);
    store_all();
  }
  return cells_ + row * empty_cell_.size();
}

void Column::set_memo(Row row, std::string_view text) {
  check_row(row);
  // The copy is taken before anything changes, as text may view the memo that is about to be
  // replaced.
  MemoText memo = text.empty() ? nullptr : std::make_shared<const std::string>(text);
  store_all();
  (*memos_)[row] = std::move(memo);
}

void Column::check_row(Row row) const {
  if (row >= size_) throw Error(ErrorCode::BadSubscript, "记录超出范围"_gbk);
}

}  // namespace quarn
