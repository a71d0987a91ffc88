/*
 * Links child documents to a master and keeps their rows in step with the master's current record.
 * The link itself is stored in the child, as a pointer to the master and the index of the saved
 * relation; a master's children are found by searching the open documents. The Leader attached to
 * a master reacts when its row settles, evaluates the relation's key there and hands the value to
 * the child's RelatedRows.
 */
#include "editor/relations/links.h"

#include <set>

#include "core/settings/settings.h"
#include "core/text/set_references.h"
#include "editor/formulas/view_evaluation.h"
#include "editor/input/cell_moves.h"
#include "editor/open_documents.h"
#include "editor/relations/related_rows.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// The child's input gets its checks and formulas before its row goes out of sight, and is taken back if it is refused.
void finish_input(Document& child) {
  child.notify(&DocumentListener::master_moving);
  if (!commit_cell(child)) cancel_edit(child);
}

// Has the children of a master follow it.
class Leader final : public DocumentListener {
 public:
  explicit Leader(Document& master) : master_(master) {}

  // Where relations form a cycle, the move comes round to a link that is still being followed, and ends there.
  void lead(Document& child) {
    // Noted before the child is shown its rows, so that catch_up sees this place as already
    // followed. If A leads B, B leads C and C leads A, a move in A comes back to A's link with B,
    // where the insertion fails and the round stops.
    followed_ = place();
    if (!following_.insert(&child).second) return;
    try {
      show_related_rows(child);
    } catch (...) {
      // A child left in the set would be taken for one still being followed, and would ignore its
      // master from then on.
      following_.erase(&child);
      throw;
    }
    following_.erase(&child);
  }

  void current_row_settled() override {
    for (Document* child : linked_children(master_)) lead(*child);
  }

  void catch_up() {
    if (followed_ != place()) current_row_settled();
  }

  // Children point to their master, so the links are cut before it goes.
  void closing() override {
    for (Document* child : linked_children(master_)) unlink_child(*child);
  }

 private:
  // The current record, and its row, which a key may read as well.
  using Place = std::pair<Row, Row>;
  Place place() const { return {master_.current().record, master_.current_row()}; }

  void show_related_rows(Document& child) {
    const SavedRelation& saved = master_.accessory.relationdbf.at(child.master->relationdbfpwhichincuref);
    const std::string own_key = with_default_keys(saved, master_, child.table()).own_key;
    // The child's pending input is settled before the master's key is evaluated and the rows
    // change. When the key gives no value, the child keeps the rows it had.
    finish_input(child);
    if (const std::optional<Value> value = evaluate_on_record(master_, own_key, master_.current().record)) {
      child.attachment<RelatedRows>().relationeditdbffilter(*value);
    }
  }

  Document& master_;
  std::set<const Document*> following_;
  Place followed_;
};

}  // namespace

Document* linked_child(const Document& master, std::size_t relation) {
  for (Document* child : linked_children(master)) {
    if (child->master->relationdbfpwhichincuref == relation) return child;
  }
  return nullptr;
}

std::vector<Document*> linked_children(const Document& master) {
  std::vector<Document*> children;
  for (Document* document : master.documents().all()) {
    if (document->master && document->master->relationdbfprepointer == &master) children.push_back(document);
  }
  return children;
}

// Refuses the master itself, a document that already has a master, and the master's direct leader.
// Longer cycles are not looked for here; Leader ends those while following.
bool formcanberelationed(const Document& master, const Document& other) {
  const bool leads_master = master.master && master.master->relationdbfprepointer == &other;
  return &other != &master && !other.master && !leads_master;
}

// The keys are replaced as a pair: if just one is blank, the other is dropped too. Both become the
// settings' key field when both tables have it, or else the record number.
SavedRelation with_default_keys(SavedRelation relation, const Document& master, const Table& related) {
  if (!is_blank(relation.own_key) && !is_blank(relation.related_key)) return relation;
  const std::string& key = master.context().settings.jbxx_key;
  const bool both_keyed = !key.empty() && related.find(key) && master.table().find(key);
  relation.own_key = relation.related_key = both_keyed ? key : record_number_field();
  return relation;
}

// The relation's former child and the child's former master are let go first, so a failure to
// assign the key leaves the child without a master. The link must be set before lead, which reads
// the relation through it.
bool link_child(Document& master, std::size_t relation, Document& child) {
  if (Document* former = linked_child(master, relation)) unlink_child(*former);
  unlink_child(child);
  const SavedRelation keyed = with_default_keys(master.accessory.relationdbf.at(relation), master, child.table());
  if (!child.attachment<RelatedRows>().assign_keys(keyed.related_key)) return false;
  child.master = MasterLink{&master, relation};
  child.notify(&DocumentListener::state_changed);
  master.attachment<Leader>().lead(child);
  return true;
}

void let_children_catch_up(Document& master) { master.attachment<Leader>().catch_up(); }

void unlink_child(Document& child) {
  if (!child.master) return;
  child.master.reset();
  child.notify(&DocumentListener::state_changed);
}

}  // namespace quarn
