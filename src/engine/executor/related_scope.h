// A table under the alias sjkfrom, with the record sets that follow its records under the aliases ad1, ad2, …
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/executor/join.h"
#include "engine/linking.h"
#include "engine/sets/operand.h"
#include "engine/written_text.h"
#include "platform/language/expression.h"

namespace quarn {

// Texts are compared exactly and in byte order.
class RelatedScope {
 public:
  // table and linking must outlive the scope.
  RelatedScope(Engine& engine, const Table& table, const Linking& linking);

  Engine& engine() const { return engine_; }
  const Table& table() const { return own_.table(); }
  const Linking& linking() const { return linking_; }
  const Cursor& own() const { return own_; }

  // Opens set, which has a table, to follow leader by the key pair. With checked_as, the name of the set, doubtful keys
  // are written to the screen log.
  const Cursor& relate(const Cursor& leader, const Operand& set, std::string_view keys,
                       std::string_view checked_as = {});
  // The same check for a set that is open already.
  void check_keys(const Cursor& set, const std::string& checked_as) const;
  // Opens a column of leader's own records.
  const Cursor& attach(const Cursor& leader, Column column);
  // Matches the records anew wherever this field of the table, which has changed, is the key.
  void relate_again(std::string_view field);
  // For messages: each key with the alias that it leads to; empty without any.
  std::string relations_text() const;
  // For messages: the name of the table, or of a set related to it; empty for a column opened beside them.
  std::string name_of(const Cursor& cursor) const;

  // A text that is being resolved in the scope, for messages about it.
  ResolvedText& resolving() { return written_.add(); }
  // For messages: text, or its part from byte from on, as the user wrote it, where the scope has resolved it.
  std::string written(std::string_view text, std::size_t from = 0) const;

  // Throws the syntax Error. Bind again after a change of the table's structure.
  BoundExpression bind(std::string_view text);
  // Long walks let the windows repaint, and Escape abort a script.
  void move_to(Row row) {
    own_.move_to(row);
    if (++moves_ % kMovesPerPoll == 0) poll();
  }

 private:
  static constexpr unsigned kMovesPerPoll = 4096;

  struct Relation {
    const Cursor* leader;
    Cursor* cursor;
    std::string keys;
    std::string set_name;
    std::string leader_key;
  };

  Cursor& open(Table table);
  Join join_of(const Relation& relation) const;
  void poll();

  Engine& engine_;
  const Linking& linking_;
  Scope scope_{{.collation = Collation::Bytes, .exact = true}};
  Cursor& own_;
  std::vector<Relation> relations_;
  WrittenTexts written_;
  int opened_ = 0;
  unsigned moves_ = 0;
};

}  // namespace quarn
