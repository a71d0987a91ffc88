#include "platform/language/scope.h"

#include <algorithm>

#include "platform/text/chars.h"

namespace quarn {

Cursor& Scope::open(std::string alias, const Table& table) {
  return add(std::make_shared<Cursor>(std::move(alias), table));
}

Cursor& Scope::open(std::string alias, std::shared_ptr<const Table> table) {
  return add(std::make_shared<Cursor>(std::move(alias), std::move(table)));
}

Cursor& Scope::add(std::shared_ptr<Cursor> cursor) {
  if (cursor->table().row_count() > 0) cursor->move_to(0);
  if (cursors_.empty()) selected_ = cursor.get();
  forget_layout();
  return *cursors_.emplace_back(std::move(cursor));
}

void Scope::close(Cursor& cursor) {
  if (selected_ == &cursor) selected_ = nullptr;
  std::erase(cursors_, cursor.shared_from_this());
  forget_layout();
}

void Scope::select(Cursor* cursor) {
  if (selected_ == cursor) return;
  selected_ = cursor;
  forget_layout();
}

Cursor* Scope::find(std::string_view alias) {
  for (const auto& cursor : cursors_) {
    if (equal_ignoring_case(cursor->alias(), alias)) return cursor.get();
  }
  return nullptr;
}

const Scope::Layout& Scope::layout() {
  if (!layout_) layout_ = std::make_shared<char>();
  return layout_;
}

BorrowedSelection::BorrowedSelection(Scope& scope, Cursor& cursor)
    : scope_(scope),
      previous_(scope.selected_ ? scope.selected_->shared_from_this() : nullptr),
      layout_before_(scope.layout_) {
  scope.select(&cursor);
  layout_meanwhile_ = scope.layout();
}

BorrowedSelection::~BorrowedSelection() {
  const bool undisturbed = scope_.layout_ == layout_meanwhile_;
  const bool still_open = std::ranges::find(scope_.cursors_, previous_) != scope_.cursors_.end();
  scope_.select(still_open ? previous_.get() : nullptr);
  if (undisturbed) scope_.layout_ = layout_before_;
}

}  // namespace quarn
