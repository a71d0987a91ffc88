/*
 * Builds the manager's lists of record sets, conditions and extended fields, and marks the entries
 * that do not suit the base record set or the filter. createaa picks the page; the analysis of
 * usable definitions gives a first mark, and extended fields without parameters that pass it are
 * then computed on the base records. The same selection of empty flags serves
 * records_without_flag, which hands out the records concerned.
 */
#include "definitions/manager/definition_list.h"

#include <map>

#include "definitions/field_choices.h"
#include "engine/analysis/usable_definitions.h"
#include "engine/evaluation.h"
#include "engine/library/parameters.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Items = std::vector<DefinitionItem>;

ListMark mark_unless(bool suitable) { return suitable ? ListMark::None : ListMark::Unsuitable; }

Items set_items(const DefinitionsLibrary& library, std::string_view filter) {
  Items items;
  for (const NamedSet& set : library.sets) {
    items.push_back({definition_name(set), mark_unless(filter.empty() || contains(set.text, filter))});
  }
  return items;
}

// listed carries references, while the items need whole names, so the names of that kind are
// indexed by reference first. at() throws for a reference that is not in the index, so listed must
// come from the same library and kind.
Items items_of(const std::vector<ListedDefinition>& listed, const DefinitionsLibrary& library, DefinitionKind kind) {
  std::map<std::string, DefinitionName> by_reference;
  for (const DefinitionName& name : definition_names(library, kind)) by_reference.emplace(name.reference(), name);
  Items items;
  for (const auto& [reference, usable, found] : listed) {
    items.push_back({by_reference.at(reference), mark_unless(usable && found)});
  }
  return items;
}

std::optional<Rows> rows_without_flag(Engine& engine, const Table& base, const DefinitionName& field) {
  // A field that cannot be computed comes back as nothing, which callers must tell apart from an
  // empty list of rows. Deleted records are left out below.
  std::optional<Rows> rows = select_rows(engine, base, "empty(" + field.reference() + ")");
  if (rows) std::erase_if(*rows, [&](Row row) { return base.deleted(row); });
  return rows;
}

ListMark mark_by_trial(Engine& engine, const Table& base, const DefinitionName& field) {
  engine.host().wait_message("正在检测扩展字段:"_gbk + field.reference() + "，请稍候"_gbk);
  const std::optional<Rows> rows = rows_without_flag(engine, base, field);
  // An empty list is the good case: no undeleted record lacks a flag.
  if (rows) return rows->empty() ? ListMark::None : ListMark::EmptyFlags;
  engine.host().message(field.reference() + "不可用"_gbk, Icon::Stop);
  return ListMark::Unsuitable;
}

Items extended_field_items(Engine& engine, const Table& base, std::string_view filter) {
  DefinitionsLibrary& library = engine.definitions();
  const FieldNames fields = names_of_fields(base);
  Items items = items_of(list_value_groupings(library, fields, filter), library, DefinitionKind::ValueGrouping);
  const auto computed = list_computed_fields(library, engine.host(), fields, filter);
  std::ranges::move(items_of(computed, library, DefinitionKind::ComputedField), std::back_inserter(items));
  for (DefinitionItem& item : items) {
    // A field with parameters cannot be computed without their values: its fields alone decide its mark.
    const bool has_parameters =
        item.name.kind == DefinitionKind::ComputedField && !takenamebeforep(item.name.name).list.empty();
    // Fields that are already marked are not tried, which spares a computation over the base
    // table.
    if (item.mark == ListMark::None && !has_parameters) item.mark = mark_by_trial(engine, base, item.name);
  }
  engine.host().wait_message({});
  return items;
}

}  // namespace

std::string DefinitionItem::text() const {
  if (mark == ListMark::None) return name.reference();
  return (mark == ListMark::Unsuitable ? "??" : "**") + name.reference();
}

DefinitionList createaa(Engine& engine, BaseRecordSet& base, LibraryPage page, std::string_view filter) {
  if (page != LibraryPage::Sets && !base.is_given()) engine.report("请先输入“条件或字段所基于的记录集”"_gbk);
  const std::optional<Table> records = base.records();
  const DefinitionsLibrary& library = engine.definitions();
  // Without valid records the answer is the page of record sets, whatever was asked for, so a
  // caller has to take the page from the result.
  if (page == LibraryPage::Sets || !records) return {LibraryPage::Sets, set_items(library, filter)};
  if (page == LibraryPage::ExtendedFields) return {page, extended_field_items(engine, *records, filter)};
  const auto conditions = list_conditions(library, names_of_fields(*records), filter);
  return {page, items_of(conditions, library, DefinitionKind::Condition)};
}

std::optional<Table> records_without_flag(Engine& engine, const Table& base, const DefinitionName& field) {
  const std::optional<Rows> rows = rows_without_flag(engine, base, field);
  return rows ? std::optional(base.pick(*rows)) : std::nullopt;
}

bool check_fields_for_editing(Engine& engine, const Table& base, const DefinitionName& name) {
  // The whole name of a value grouping is its name.
  const DefinitionName filled =
      name.kind == DefinitionKind::ValueGrouping ? name : name.with_name(name.base_name() + values_for_formals(name.name));
  // The reference is checked with values filled in for its parameters, since the bare definition
  // has none. The fields it uses can then be looked up as for an ordinary use.
  const FieldNames missing = checknotexistfield(engine.definitions(), engine.host(), filled.reference(), base);
  if (missing.empty()) return true;
  engine.report("本记录集缺少以下字段:"_gbk + join(missing, ",") + "\n不能打开本"_gbk +
                (name.is_extended_field() ? "扩展字段名"_gbk : "条件名"_gbk) + "\n\n建议重新选择合适的记录集"_gbk);
  return false;
}

}  // namespace quarn
