/*
 * Tells whether a table's accessory settings differ from fresh ones, and passes the texts in them
 * that may name record sets through a function. Both work on an Accessory in memory and name its
 * fields one by one, so a new field that matters to either has to be added here by hand.
 */
#include "core/accessory/accessory.h"

#include <algorithm>

#include "platform/text/chars.h"

namespace quarn {
namespace {

// A record set alone does not make a query: it is filled in for the user.
bool has_settings(QuerySettings query) {
  // The query was passed by value, so this clears only the copy.
  query.cx_jlj.clear();
  return query != QuerySettings{};
}

}  // namespace

bool dbfhaveadditionalmsg(const Accessory& accessory) {
  const std::initializer_list<std::string_view> texts = {accessory.note,
                                                         accessory.editfromdbf,
                                                         accessory.misslestr,
                                                         accessory.treeviewexpression,
                                                         accessory.fieldexplistsumtalk,
                                                         accessory.fieldexplistcreatetotaltable,
                                                         accessory.sortexpression,
                                                         accessory.treeviewexpothers,
                                                         accessory.expofduplicatewheninput};
  // A formula group counts by its items alone: a trigger or a remark without items is nothing to
  // carry over. One condition or relation is enough, whatever it holds.
  const bool has_lists = std::ranges::any_of(accessory.efx, [](const auto& group) { return !is_blank(group.items); }) ||
                         !accessory.econdix.empty() || !accessory.relationdbf.empty() ||
                         std::ranges::any_of(accessory.cxvar, has_settings);
  // enterthenright is the one flag here that is on in a fresh editor, so it counts when it is off.
  const bool has_flags = !accessory.enterthenright || accessory.copyfromlastrec || accessory.preventtriggedinputbasic ||
                         accessory.onlyonethennotlist || accessory.autodownarrowafterinput;
  // The options are compared as a whole, so lists_stored alone already makes a difference.
  return has_lists || has_flags || !std::ranges::all_of(texts, is_blank) || accessory.options != EditOptions{};
}

// rewrite is called for empty texts too and must accept them.
void rewrite_set_references(Accessory& accessory, const std::function<std::string(std::string_view)>& rewrite) {
  // The fold over the comma runs from left to right, so the order of the arguments below is the
  // order in which rewrite sees the texts.
  const auto rewrite_each = [&](auto&... texts) { ((texts = rewrite(texts)), ...); };
  for (FormulaGroup& group : accessory.efx) {
    rewrite_each(group.trigger_fields, group.remark, group.items, group.key_pair);
  }
  rewrite_each(accessory.editfromdbf, accessory.misslestr);
  for (SavedCondition& saved : accessory.econdix) {
    rewrite_each(saved.condition, saved.note, saved.trigger_fields, saved.key_pair);
  }
  for (SavedRelation& relation : accessory.relationdbf) {
    rewrite_each(relation.own_key, relation.related, relation.related_key);
  }
  for (QuerySettings& query : accessory.cxvar) {
    rewrite_each(query.cx_btm, query.cx_jlj, query.cx_btfzzd, query.cx_bjfzzd, query.cx_bthjzd, query.cx_fzhzzd,
                 query.cx_sczd, query.cx_hjzd, query.cx_scwjm);
  }
  rewrite_each(accessory.treeviewexpression, accessory.fieldexplistsumtalk, accessory.fieldexplistcreatetotaltable,
               accessory.sortexpression, accessory.treeviewexpothers, accessory.expofduplicatewheninput);
}

}  // namespace quarn
