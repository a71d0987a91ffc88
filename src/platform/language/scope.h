// The tables that an expression can see, each standing on a record.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/table/table.h"
#include "platform/text/collation.h"

namespace quarn {

// A table under an alias. It is either moved by hand, or follows another cursor through a list of partners.
class Cursor {
 public:
  // table must outlive the cursor. Its cells may change meanwhile; after a change of structure, bind again.
  Cursor(std::string alias, const Table& table) : alias_(std::move(alias)), table_(&table) {}

  const std::string& alias() const { return alias_; }
  const Table& table() const { return *table_; }

  // kNoRow at the end of the table.
  Row row() const {
    if (!leader_) return row_;
    const Row led = leader_->row();
    return led < partners_.size() ? partners_[led] : kNoRow;
  }
  void move_to(Row row) { row_ = row; }
  // From now on this cursor stands on partners[leader.row()].
  void follow(const Cursor& leader, Rows partners) {
    leader_ = &leader;
    partners_ = std::move(partners);
  }

 private:
  std::string alias_;
  const Table* table_;
  Row row_ = kNoRow;
  const Cursor* leader_ = nullptr;
  Rows partners_;
};

class Scope {
 public:
  explicit Scope(Comparison comparison = {}) : comparison_(comparison) {}

  // The cursor stands on the first record. Bare field names belong to the first table opened.
  Cursor& open(std::string alias, const Table& table);
  // The cursor of bare field names, or null.
  Cursor* selected();
  // Ignores case; null when there is none.
  Cursor* find(std::string_view alias);
  const Comparison& comparison() const { return comparison_; }

 private:
  Comparison comparison_;
  std::deque<Cursor> cursors_;
};

}  // namespace quarn
