// The rules and texts of the dialog that adds one element to an element table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/elements/element_keys.h"
#include "editor/open_documents.h"

namespace quarn {

struct ElementDialogTexts {
  std::string caption;
  std::string name_label;
  std::string key_label;
  std::string first_hint;
  std::string second_hint;
};

class ElementAdding {
 public:
  ElementAdding(Context& context, KeyList keys, std::optional<std::string> automatic_key);

  ElementDialogTexts texts() const;
  // Nothing when keys are typed by hand.
  const std::optional<std::string>& automatic_key() const { return automatic_key_; }
  // The element tables of the data folder in use, and the table last added to.
  std::vector<std::string> targets() const;

  // False, after a message, for a key that is in use.
  bool check_key(std::string_view key) const;
  // What 确定 does. True closes the dialog: the element has been added. False, after a message or a question declined,
  // keeps it open; then an automatic key that another program has taken meanwhile has given way to the next free one.
  bool add(std::string_view name, std::string_view key, std::string_view target);

 private:
  bool confirm_name(std::string_view name) const;
  // Checks the key against the keys as the folder's element tables hold them now and appends, while other programs'
  // adds and element saves are held off.
  bool append_unique(std::string_view name, std::string_view key, const Path& target);
  bool append(std::string_view name, std::string_view key, const Path& target);

  Context& context_;
  KeyList keys_;
  std::optional<std::string> automatic_key_;
};

// Prepares the dialog. Nothing, after a message, while an element table is open or when the automatic keys are used up.
std::optional<ElementAdding> addjbry(OpenDocuments& documents);

}  // namespace quarn
