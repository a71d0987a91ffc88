// The tables that an expression can see, each standing on a record.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/collation.h"

namespace quarn {

// A table under an alias. It is either moved by hand, or follows another cursor through a list of partners.
class Cursor : public std::enable_shared_from_this<Cursor> {
 public:
  // table must outlive the cursor. Its cells may change meanwhile; after a change of structure, bind again.
  Cursor(std::string alias, const Table& table) : alias_(std::move(alias)), table_(&table) {}
  // Keeps the table alive itself.
  Cursor(std::string alias, std::shared_ptr<const Table> table)
      : alias_(std::move(alias)), table_(table.get()), owned_(std::move(table)) {}

  const std::string& alias() const { return alias_; }
  const Table& table() const { return *table_; }
  bool owns_table() const { return owned_ != nullptr; }

  // kNoRow at the end of the table.
  Row row() const {
    if (!leader_) return row_;
    const Row led = leader_->row();
    return led < partners_.size() ? partners_[led] : kNoRow;
  }
  // Whether this cursor follows other, directly or through others.
  bool moves_with(const Cursor& other) const {
    for (const Cursor* cursor = leader_; cursor; cursor = cursor->leader_) {
      if (cursor == &other) return true;
    }
    return false;
  }
  // Has no effect while the cursor follows another.
  void move_to(Row row) { row_ = row; }
  // From now on this cursor stands on partners[leader.row()].
  void follow(const Cursor& leader, Rows partners) {
    leader_ = &leader;
    partners_ = std::move(partners);
  }

 private:
  friend class Excursion;

  std::string alias_;
  const Table* table_;
  std::shared_ptr<const Table> owned_;
  Row row_ = kNoRow;
  const Cursor* leader_ = nullptr;
  Rows partners_;
};

// Moves a cursor by hand for a while, even one that follows another, and then puts it back.
class Excursion {
 public:
  explicit Excursion(Cursor& cursor) : cursor_(cursor), row_(cursor.row()), leader_(cursor.leader_) {
    cursor.row_ = row_;
    cursor.leader_ = nullptr;
  }
  Excursion(const Excursion&) = delete;
  ~Excursion() {
    cursor_.row_ = row_;
    cursor_.leader_ = leader_;
  }

 private:
  Cursor& cursor_;
  Row row_;
  const Cursor* leader_;
};

class Scope {
 public:
  // Stays the same as long as names keep their meaning in a scope.
  using Layout = std::shared_ptr<const void>;

  explicit Scope(Comparison comparison = {}) : comparison_(comparison) {}

  // The cursor stands on the first record. Bare field names belong to the first table opened, until another is
  // selected.
  Cursor& open(std::string alias, const Table& table);
  Cursor& open(std::string alias, std::shared_ptr<const Table> table);
  void close(Cursor& cursor);
  // The cursor of bare field names, or null.
  Cursor* selected() { return selected_; }
  // Expressions that are already bound keep their fields.
  void select(Cursor* cursor);
  // Ignores case; null when there is none.
  Cursor* find(std::string_view alias);
  // In the order of opening.
  const std::vector<std::shared_ptr<Cursor>>& cursors() const { return cursors_; }
  const Comparison& comparison() const { return comparison_; }

  const Layout& layout();
  // Makes procedures bind their names anew.
  void forget_layout() { layout_.reset(); }

 private:
  friend class BorrowedSelection;

  Cursor& add(std::shared_ptr<Cursor> cursor);

  Comparison comparison_;
  std::vector<std::shared_ptr<Cursor>> cursors_;
  Cursor* selected_ = nullptr;
  Layout layout_;
};

// Selects another cursor for a while. What procedures had bound before stays valid afterwards.
class BorrowedSelection {
 public:
  BorrowedSelection(Scope& scope, Cursor& cursor);
  BorrowedSelection(const BorrowedSelection&) = delete;
  ~BorrowedSelection();

 private:
  Scope& scope_;
  std::shared_ptr<Cursor> previous_;
  Scope::Layout layout_before_;
  Scope::Layout layout_meanwhile_;
};

}  // namespace quarn
