#include "editor/relations/relation_editing.h"

#include <algorithm>

#include "core/host.h"
#include "core/tables/table_access.h"
#include "core/text/text_start.h"
#include "definitions/key_pair.h"
#include "editor/relations/links.h"
#include "editor/relations/related_source.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kListedCharacters = 100;

}  // namespace

RelationEditing::RelationEditing(Document& master) : master_(master), relations_(master.accessory.relationdbf) {
  if (!relations_.empty() && is_blank(relations_.front().related)) relations_.clear();
  relations_before_ = relations_;
  for (std::size_t relation = 0; relation < relations_.size(); ++relation) {
    oldtmprel_.push_back(linked_child(master, relation));
  }
}

bool RelationEditing::is_linked(std::size_t relation) const { return linked_child(master_, relation) != nullptr; }

std::string RelationEditing::list_text(std::size_t relation) const {
  const std::string source = first_characters(relations_.at(relation).related, kListedCharacters);
  const Document* child = linked_child(master_, relation);
  if (!child) return source;
  const bool linked_before = std::ranges::find(oldtmprel_, child) != oldtmprel_.end();
  return (linked_before ? "(正被关联中)"_gbk : "(正在关联中)"_gbk) + source;
}

std::string RelationEditing::key_pair(std::size_t relation) const {
  const SavedRelation& saved = relations_.at(relation);
  if (is_blank(saved.related) || is_blank(saved.own_key) || is_blank(saved.related_key)) return {};
  return KeyPairSides{saved.own_key, saved.related_key}.text();
}

std::vector<std::string> RelationEditing::open_candidates() const {
  std::vector<std::string> files;
  for (const Document* other : master_.documents().all()) {
    if (formcanberelationed(master_, *other)) files.push_back(TableStore::name_of(other->file.editpredbf));
  }
  return files;
}

bool RelationEditing::admits_file(const Path& file) const {
  Context& context = master_.context();
  const Document* holder = master_.documents().find(context.tables.locate(file.text()));
  if (holder == &master_) {
    context.host.message("通知：不能自已关联自己"_gbk);
  } else if (holder && !formcanberelationed(master_, *holder)) {
    context.host.message("通知:文件"_gbk + holder->file.editpredbf.text() + "可能已在关联之中,无法被设置关联"_gbk);
  } else if (!checkdbfeditform(context, file.text(), {.extent = TableExtent::StructureOnly})) {
    context.host.message("通知:文件"_gbk + file.text() + "不可被打开"_gbk);
  } else {
    return true;
  }
  return false;
}

bool RelationEditing::may_change_source(std::size_t relation) const {
  if (!is_linked(relation)) return true;
  master_.context().host.message("所选记录集或数据表正处于打开和被关联状态，请先删除关联关系或关闭所关联表"_gbk);
  return false;
}

std::size_t RelationEditing::add(std::string_view source) {
  relations_.push_back({.related = std::string(source)});
  return relations_.size() - 1;
}

void RelationEditing::set_source(std::size_t relation, std::string_view source) {
  relations_.at(relation).related = source;
}

void RelationEditing::set_key_pair(std::size_t relation, std::string_view key_pair) {
  const KeyPairSides sides = KeyPairSides::parse(trim(key_pair));
  relations_.at(relation).own_key = sides.a;
  relations_.at(relation).related_key = sides.b;
  if (Document* child = linked_child(master_, relation)) link_child(master_, relation, *child);
}

void RelationEditing::set_open_with_table(std::size_t relation, bool open) {
  relations_.at(relation).open_with_table = open;
}

void RelationEditing::remove(std::size_t relation) {
  pause(relation);
  relations_.erase(relations_.begin() + relation);
  for (Document* child : linked_children(master_)) {
    std::size_t& index = child->master->relationdbfpwhichincuref;
    if (index > relation) --index;
  }
}

void RelationEditing::pause(std::size_t relation) {
  if (Document* child = linked_child(master_, relation)) unlink_child(*child);
}

bool RelationEditing::confirm(std::size_t relation) {
  SavedRelation& saved = relations_.at(relation);
  if (is_linked(relation) || is_blank(saved.related)) return false;
  if (const std::optional<Table> records = related_records(master_, saved.related)) {
    saved = with_default_keys(saved, master_, *records);
    return true;
  }
  Context& context = master_.context();
  const bool exists =
      !is_record_set_source(saved.related) && context.tables.exists(context.tables.locate(saved.related));
  context.host.message(exists ? "关联数据表无法被打开"_gbk : "无法解析记录集或不存在此数据表"_gbk);
  return false;
}

void RelationEditing::keep_changes() {
  if (relations_ != relations_before_) master_.set_changed();
}

void RelationEditing::undo_changes() {
  const std::vector<SavedRelation> edited = std::exchange(relations_, relations_before_);
  for (Document* child : linked_children(master_)) {
    const std::size_t index = child->master->relationdbfpwhichincuref;
    const bool as_before =
        index < oldtmprel_.size() && oldtmprel_[index] == child && edited[index] == relations_[index];
    if (!as_before) unlink_child(*child);
  }
  for (std::size_t relation = 0; relation < oldtmprel_.size(); ++relation) {
    if (oldtmprel_[relation] && !is_linked(relation)) link_child(master_, relation, *oldtmprel_[relation]);
  }
}

}  // namespace quarn
