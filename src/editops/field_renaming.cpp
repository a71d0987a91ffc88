#include "editops/field_renaming.h"

#include <set>

#include "core/text/identifiers.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

std::vector<std::string*> texts_naming_fields(Accessory& accessory) {
  std::vector<std::string*> texts = {&accessory.treeviewexpression,  &accessory.sortexpression,
                                     &accessory.fieldexplistsumtalk, &accessory.fieldexplistcreatetotaltable,
                                     &accessory.misslestr,           &accessory.expofduplicatewheninput};
  const auto add = [&](std::initializer_list<std::string*> more) { texts.insert(texts.end(), more); };
  for (FormulaGroup& group : accessory.efx) add({&group.items, &group.key_pair, &group.trigger_fields});
  for (SavedRelation& relation : accessory.relationdbf)
    add({&relation.own_key, &relation.related, &relation.related_key});
  for (SavedCondition& saved : accessory.econdix) add({&saved.condition, &saved.key_pair, &saved.trigger_fields});
  for (QuerySettings& query : accessory.cxvar) {
    for_each_query_setting(query, [&]<typename Setting>(Setting& setting) {
      if constexpr (std::is_same_v<Setting, std::string>) texts.push_back(&setting);
    });
  }
  return texts;
}

// The mixtures of upper and lower case in which text writes the name, except those with which it calls a function.
std::set<std::string> spellings_of(std::string_view name, std::string_view text) {
  std::set<std::string> spellings;
  for (std::size_t at = find_text(text, name, 0, Case::Ignore); at != kNotFound;
       at = find_text(text, name, at + name.size(), Case::Ignore)) {
    const std::string spelling(text.substr(at, name.size()));
    if (spelling == name || !contains(text, spelling + "(")) spellings.insert(spelling);
  }
  return spellings;
}

}  // namespace

void rename_field_in_settings(Document& document, std::string_view old_name, std::string_view new_name) {
  const std::string table = document.file.editpredbf.text();
  for (std::string* text : texts_naming_fields(document.accessory)) {
    for (const std::string& spelling : spellings_of(old_name, *text)) {
      *text = replzdminss(*text, spelling, new_name, table);
    }
  }
}

}  // namespace quarn
