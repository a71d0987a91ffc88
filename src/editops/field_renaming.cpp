#include "editops/field_renaming.h"

#include <set>

#include "core/text/identifiers.h"
#include "core/text/set_references.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

// Stands in for the name where that must stay.
constexpr std::string_view kKeptName = "\x1f";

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

// The name between the first, innermost "<<" and ">>"; empty without one.
std::string_view first_set_name(std::string_view text) {
  const std::size_t end = find_text(text, ">>");
  const std::size_t start = end == kNotFound ? kNotFound : find_last_text(text.substr(0, end), "<<");
  return start == kNotFound ? std::string_view() : text.substr(start + 2, end - start - 2);
}

// Whose fields the names in a text are, where they belong to none of its record sets.
enum class BareNames { Own, Foreign };

class FieldRenamer {
 public:
  FieldRenamer(std::string table, std::string_view old_name, std::string_view new_name)
      : table_(std::move(table)), old_name_(old_name), new_name_(new_name) {}

  void rename(std::string& text, BareNames bare = BareNames::Own) const {
    for (const std::string& spelling : spellings_of(old_name_, text)) {
      const std::string masked = mask_foreign_uses(text, spelling, bare);
      text = replace_all(replzdminss(masked, spelling, new_name_, table_), kKeptName, spelling);
    }
  }

  // The second key is that of the record sets which expression reads.
  void rename_in_key_pair(std::string& key_pair, std::string_view expression) const {
    const std::size_t separator = find_text(key_pair, "<=>");
    if (separator == kNotFound) return rename(key_pair);
    std::string own_key = key_pair.substr(0, separator);
    std::string set_key = key_pair.substr(separator);
    rename(own_key);
    rename_in_key_of(expression, set_key);
    key_pair = own_key + set_key;
  }

  void rename_in_key_of(std::string_view records, std::string& key) const {
    rename(key, has_own_fields(records) ? BareNames::Own : BareNames::Foreign);
  }

  // A query names the fields of its record set, which is the table's own visible records when it has none.
  void rename_in_query(QuerySettings& query) const {
    const BareNames bare = is_blank(query.cx_jlj) || has_own_fields(query.cx_jlj) ? BareNames::Own : BareNames::Foreign;
    rename(query.cx_jlj, BareNames::Foreign);
    for_each_query_setting(query, [&]<typename Setting>(Setting& setting) {
      if constexpr (std::is_same_v<Setting, std::string>) {
        if (&setting != &query.cx_jlj) rename(setting, bare);
      }
    });
  }

 private:
  bool has_own_fields(std::string_view records) const {
    const std::string_view name = first_set_name(records);
    return (!name.empty() && name == table_) || name == visible_records_set_name() || name == current_record_set_name();
  }

  // Whether a name behind this text is a field of the renamed table. That of a record set is none.
  bool precedes_own_field(std::string_view text, BareNames bare) const {
    if (const std::string owner = pbeforejlj(text); !owner.empty()) return has_own_fields(owner);
    return bare == BareNames::Own && count_occurrences(text, "<<") <= count_occurrences(text, ">>");
  }

  std::string mask_foreign_uses(std::string_view text, std::string_view name, BareNames bare) const {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = find_text(text, name); at != kNotFound; at = find_text(text, name, copied)) {
      masked += text.substr(copied, at - copied);
      masked += precedes_own_field(text.substr(0, at), bare) ? name : kKeptName;
      copied = at + name.size();
    }
    return masked.append(text, copied);
  }

  std::string table_;
  std::string_view old_name_;
  std::string_view new_name_;
};

}  // namespace

void rename_field_in_settings(Document& document, std::string_view old_name, std::string_view new_name) {
  const FieldRenamer renamer(document.file.editpredbf.text(), old_name, new_name);
  Accessory& accessory = document.accessory;
  for (std::string* text :
       {&accessory.treeviewexpression, &accessory.sortexpression, &accessory.fieldexplistsumtalk,
        &accessory.fieldexplistcreatetotaltable, &accessory.misslestr, &accessory.expofduplicatewheninput}) {
    renamer.rename(*text);
  }
  for (FormulaGroup& group : accessory.efx) {
    renamer.rename(group.items);
    renamer.rename(group.trigger_fields);
    renamer.rename_in_key_pair(group.key_pair, group.items);
  }
  for (SavedCondition& saved : accessory.econdix) {
    renamer.rename(saved.condition);
    renamer.rename(saved.trigger_fields);
    renamer.rename_in_key_pair(saved.key_pair, saved.condition);
  }
  for (SavedRelation& relation : accessory.relationdbf) {
    renamer.rename(relation.own_key);
    renamer.rename(relation.related, BareNames::Foreign);
    renamer.rename_in_key_of(relation.related, relation.related_key);
  }
  for (QuerySettings& query : accessory.cxvar) renamer.rename_in_query(query);
}

}  // namespace quarn
