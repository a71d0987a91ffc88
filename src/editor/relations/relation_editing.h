// The rules of the dialog that edits a master's relations. It changes them in place, and can take everything back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document.h"

namespace quarn {

// Relations are given by their index. No editor may close while this lives.
class RelationEditing {
 public:
  explicit RelationEditing(Document& master);

  const std::vector<SavedRelation>& relations() const { return relations_; }
  bool is_linked(std::size_t relation) const;
  // The beginning of its source, behind a remark when it is linked.
  std::string list_text(std::size_t relation) const;
  // Empty unless it has both keys.
  std::string key_pair(std::size_t relation) const;
  // The files of the open editors that could become children.
  std::vector<std::string> open_candidates() const;

  // Whether a file that the user has chosen can be a source; if not, they are told why.
  bool admits_file(const Path& file) const;
  // False, after a message, while it is linked.
  bool may_change_source(std::size_t relation) const;

  // Returns its index.
  std::size_t add(std::string_view source);
  void set_source(std::size_t relation, std::string_view source);
  // A linked child follows the new keys at once.
  void set_key_pair(std::size_t relation, std::string_view key_pair);
  void set_open_with_table(std::size_t relation, bool open);
  void remove(std::size_t relation);
  void pause(std::size_t relation);

  // Whether the relation is to be linked now, in which case it has got default keys if it had none. A source that
  // cannot be read is reported.
  bool confirm(std::size_t relation);
  // One of these ends the editing: the first marks the master changed if its relations are, the second restores the
  // relations and links as they were.
  void keep_changes();
  void undo_changes();

 private:
  Document& master_;
  std::vector<SavedRelation>& relations_;
  std::vector<SavedRelation> relations_before_;
  std::vector<Document*> oldtmprel_;  // the child that each of those had
};

}  // namespace quarn
