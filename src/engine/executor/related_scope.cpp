/*
 * Keeps a root cursor for the table and opens further tables under numbered aliases, each with a
 * list of partner rows for its leader's records, so that moving the root carries the others along.
 * relate matches by keys and stores a Relation, from which the join is built again when keys are
 * checked or a field has changed; attach matches row by row and stores none. For messages, written
 * leads resolved text back to the user's.
 */
#include "engine/executor/related_scope.h"

#include "core/long_run.h"
#include "engine/executor/key_check.h"
#include "platform/text/chars.h"

namespace quarn {

RelatedScope::RelatedScope(Engine& engine, const Table& table, const Linking& linking)
    : engine_(engine), linking_(linking), own_(scope_.open("sjkfrom", table)) {
  if (linking.positiondbf2) scope_.open("positiondbf2", *linking.positiondbf2).follow(own_, table.all_rows());
}

const Cursor& RelatedScope::relate(const Cursor& leader, const Operand& set, std::string_view keys,
                                   std::string_view checked_as) {
  Cursor& cursor = open(*set.table);
  // Returns before a Relation is stored: without keys there is nothing to check or match anew, so
  // relate_again and relations_text pass over this cursor.
  if (set.single_record || linking_.single_record) {
    cursor.follow(leader, first_record_partners(leader.table(), cursor.table()));
    return cursor;
  }
  Relation& relation = relations_.emplace_back(&leader, &cursor, std::string(keys), set.name);
  const Join join = join_of(relation);
  // Known only once the join has been built; relate_again compares it with the changed field.
  relation.leader_key = join.table.text;
  if (!checked_as.empty()) log_key_check(engine_.context(), join, std::string(checked_as), linking_.table_name);
  cursor.follow(leader, partners_of(engine_, join, set.name));
  return cursor;
}

void RelatedScope::check_keys(const Cursor& set, const std::string& checked_as) const {
  const auto relation = std::ranges::find(relations_, &set, &Relation::cursor);
  if (relation != relations_.end())
    log_key_check(engine_.context(), join_of(*relation), checked_as, linking_.table_name);
}

// column needs a value for each of leader's records, because record n of the new table becomes the
// partner of record n.
const Cursor& RelatedScope::attach(const Cursor& leader, Column column) {
  Table table;
  table.add_column(std::move(column));
  Cursor& cursor = open(std::move(table));
  cursor.follow(leader, leader.table().all_rows());
  return cursor;
}

void RelatedScope::relate_again(std::string_view field) {
  for (const Relation& relation : relations_) {
    if (relation.leader != &own_ || !equal_ignoring_case(relation.leader_key, field)) continue;
    relation.cursor->follow(own_, partners_of(engine_, join_of(relation), relation.set_name));
  }
}

std::string RelatedScope::relations_text() const {
  std::vector<std::string> texts;
  for (const Relation& relation : relations_)
    texts.push_back(relation.leader_key + " INTO " + relation.cursor->alias());
  return join(texts, ",");
}

std::string RelatedScope::name_of(const Cursor& cursor) const {
  if (&cursor == &own_) return linking_.table_name;
  const auto relation = std::ranges::find(relations_, &cursor, &Relation::cursor);
  return relation == relations_.end() ? "" : relation->set_name;
}

std::string RelatedScope::written(std::string_view text, std::size_t from) const {
  const std::string shown = written_.written(text, from);
  if (!linking_.rewritten) return shown;
  const std::string whole = from == 0 ? shown : written_.written(text);
  // shown is taken as the tail of whole, so 8 of 20 bytes start at 12. The minimum keeps the
  // subtraction from wrapping below zero.
  const std::size_t rest = std::min(shown.size(), whole.size());
  return linking_.rewritten->source_of(whole, whole.size() - rest).value_or(shown);
}

BoundExpression RelatedScope::bind(std::string_view text) {
  return Expression(text).bind(engine_.context().interpreter, scope_, Quoting::On);
}

Cursor& RelatedScope::open(Table table) {
  return scope_.open("ad" + std::to_string(++opened_), std::make_shared<const Table>(std::move(table)));
}

Join RelatedScope::join_of(const Relation& relation) const {
  Join join = join_by(engine_, relation.leader->table(), relation.cursor->table(), relation.keys);
  join.set.record_offset = linking_.record_offset;
  return join;
}

void RelatedScope::poll() { poll_long_run(engine_.context()); }

}  // namespace quarn
