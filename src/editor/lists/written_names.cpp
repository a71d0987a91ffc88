/*
 * Checks names that are written in bulk against the document's source record set and fills the
 * rest of their rows from the elements found. Each operation first finds the name column and asks
 * NameSource how names are typed there; only FromSource leads to any pairing. The source's names
 * are then indexed by ElementsByName, and the names are checked as a whole before the first value
 * is stored, so a refusal leaves the caller's records untouched. The filling loops rely on that
 * check when they take the front of a lookup.
 */
#include "editor/lists/written_names.h"

#include <set>
#include <unordered_map>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/unfit_cells.h"
#include "editor/input/protection.h"
#include "editor/lists/name_source.h"
#include "editor/row_insertion.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// How many faulty rows the message spells out; further ones are only counted. With 7 faulty rows
// it describes the first 5 and then gives 7 as the total.
constexpr std::size_t kRowsNamed = 5;

// The display position of the first bound column that holds element names, not its field number;
// callers go through the column to reach the field.
std::optional<std::size_t> name_column(const Document& document) {
  for (std::size_t position = 0; position < document.columns().size(); ++position) {
    if (document.column(position).bound() && is_element_name_column(document, position)) return position;
  }
  return std::nullopt;
}

// The source's undeleted elements by their whole names.
class ElementsByName {
 public:
  // Elements that share a name gather under one key, so the size of a lookup's result tells none,
  // one and several apart. Names are trimmed here, and a name looked up must be trimmed too.
  explicit ElementsByName(const NameLookup& lookup) {
    for (Row entry = 0; entry < lookup.records.size(); ++entry) {
      records_[std::string(trim(lookup.names.cell(entry)))].push_back(lookup.records[entry]);
    }
  }
  const Rows& with(std::string_view name) const {
    // Shared by all failed lookups, so that a reference can be returned for an unknown name as
    // well.
    static const Rows none;
    const auto found = records_.find(std::string(name));
    return found == records_.end() ? none : found->second;
  }

 private:
  std::unordered_map<std::string, Rows> records_;
};

// Also false, after a message naming the width, when a key or name of the source would be cut by the document's field.
bool all_have_elements(Document& document, const ElementsByName& elements, const std::vector<WrittenName>& names,
                       std::string_view operation) {
  // value() throws when there is no source, so this function is entered only after typing_in has
  // answered FromSource.
  const Table& source = document.attachment<NameSource>().editfromdbf().value();
  std::vector<std::string> problems;
  std::size_t count = 0;
  std::set<Row> held;
  for (const WrittenName& written : names) {
    const std::string_view name = trim(written.name);
    if (name.empty()) continue;
    const Rows& found = elements.with(name);
    if (found.size() == 1) {
      // A name repeated over many rows leads to the same element, whose fit is tested just once. A
      // misfit ends the check at once, without the list of faulty rows.
      if (held.insert(found.front()).second && !holds_element(document, source, found.front())) return false;
      continue;
    }
    if (++count > kRowsNamed) continue;
    const std::string row = "第"_gbk + std::to_string(written.shown_row + 1) + "行"_gbk + in_quotes(name);
    problems.push_back(found.empty() ? row + "不是源记录集中的"_gbk + document.context().settings.jbxx_recordname
                                        : row + "在源记录集中有"_gbk + std::to_string(found.size()) + "个"_gbk);
  }
  if (count == 0) return true;
  const Settings& settings = document.context().settings;
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "；"_gbk) + problem;
  if (count > problems.size()) text += "等，共"_gbk + std::to_string(count) + "行"_gbk;
  text += "，无法确定其"_gbk + settings.jbxx_key + "。\n"_gbk + settings.jbxx_recordname + "须连同其"_gbk +
          settings.jbxx_key + "从源记录集填入，本次"_gbk + std::string(operation) + "未作任何改动。请改正后重新"_gbk +
          std::string(operation) + "，或在"_gbk + in_quotes(settings.jbxx_recordname) + "列键入名称代码选取。"_gbk;
  document.context().host.message(text);
  return false;
}

}  // namespace

bool names_have_elements(Document& document, const std::vector<WrittenName>& names, std::string_view operation) {
  const std::optional<std::size_t> column = name_column(document);
  if (!column) return true;
  NameSource& source = document.attachment<NameSource>();
  switch (source.typing_in(*column)) {
    case NameTyping::Free:
      return true;
    case NameTyping::Unkeyed:
      // One message, for the first name that is not blank, serves the whole operation, and the
      // names are accepted all the same.
      for (const WrittenName& written : names) {
        if (!is_blank(written.name)) {
          tell_of_unkeyed_name(document, written.name);
          break;
        }
      }
      return true;
    case NameTyping::FromSource:
      break;
  }
  return all_have_elements(document, ElementsByName(source.xmdmdbfeditfrom()), names, operation);
}

Table values_of_elements(Document& document, const std::vector<WrittenName>& names) {
  const std::optional<std::size_t> column = name_column(document);
  NameSource& names_source = document.attachment<NameSource>();
  if (!column || names_source.typing_in(*column) != NameTyping::FromSource) return {};
  const Table& source = names_source.editfromdbf().value();
  std::vector<std::size_t> fields;
  std::vector<std::size_t> froms;
  for (std::size_t position = 0; position < document.columns().size(); ++position) {
    const GridColumn& target = document.column(position);
    const std::optional<std::size_t> from = target.bound() ? source.find(target.name) : std::nullopt;
    // The name's own column is left out, and a field shown in two columns is taken once, since
    // fields, froms and the columns of the result must correspond index for index.
    if (!from || position == *column || std::ranges::find(fields, target.field) != fields.end()) continue;
    fields.push_back(target.field);
    froms.push_back(*from);
  }
  // Picking no rows keeps the document's field definitions, so the brought values are stored under
  // the same types and widths as they would be in the document.
  Table brought = document.table().pick_columns(fields).pick({});
  const ElementsByName elements(names_source.xmdmdbfeditfrom());
  for (const WrittenName& written : names) {
    const Rows& found = elements.with(trim(written.name));
    // A blank name gets no record here, so the result's rows do not line up with the names by
    // index.
    if (found.size() != 1) continue;
    const Row row = brought.row_count();
    brought.append_blank(1);
    for (std::size_t index = 0; index < fields.size(); ++index) {
      const std::optional<Value> value =
          gathered_value(source.column(froms[index]), found.front(), brought.field(index).value_type());
      if (value) store_if_fits(brought, row, index, *value);
    }
  }
  return brought;
}

std::vector<WrittenName> unkeyed_names(const Document& document, const Table& records, Row rows_above) {
  const Settings& settings = document.context().settings;
  const std::optional<std::size_t> name_field = records.find(settings.jbxx_recordname);
  const std::optional<std::size_t> key_field = records.find(settings.jbxx_key);
  std::vector<WrittenName> names;
  if (!name_column(document) || !name_field) return names;
  for (Row record = 0; record < records.row_count(); ++record) {
    const std::string_view name = trim(records.column(*name_field).cell(record));
    // Without a key field every named record counts as unkeyed; with one, a record that already
    // has a key is left out and so keeps it.
    if (name.empty() || (key_field && !records.column(*key_field).value(record).empty())) continue;
    names.push_back({rows_above + record, std::string(name)});
  }
  return names;
}

bool pair_arriving_names(Document& document, Table& records, Row rows_above, std::string_view operation) {
  const std::vector<WrittenName> names = unkeyed_names(document, records, rows_above);
  if (!names_have_elements(document, names, operation)) return false;
  NameSource& names_source = document.attachment<NameSource>();
  // The order of the two tests matters: unkeyed_names gives nothing when there is no name column,
  // so name_column is dereferenced only when it has a value. The second test is needed because
  // names_have_elements is also true where no source is used.
  if (names.empty() || names_source.typing_in(*name_column(document)) != NameTyping::FromSource) return true;

  const Table& source = names_source.editfromdbf().value();
  const ElementsByName elements(names_source.xmdmdbfeditfrom());
  for (const WrittenName& written : names) {
    const Row element = elements.with(written.name).front();
    for (const Column& from : source.columns()) {
      const std::optional<std::size_t> into = records.find(from.field().name);
      if (!into) continue;
      const std::optional<Value> value = gathered_value(from, element, records.field(*into).value_type());
      // Turns the row of the view back into the record's index: with 10 rows above, record 2 was
      // noted as row 12 and is stored at 12 - 10 = 2.
      if (value) store_if_fits(records, written.shown_row - rows_above, *into, *value);
    }
  }
  return true;
}

std::optional<std::vector<std::size_t>> pair_written_names(Document& document, const Table& before, Table& after,
                                                           std::string_view operation) {
  const std::optional<std::size_t> column = name_column(document);
  if (!column) return std::vector<std::size_t>();
  const std::size_t field = document.column(*column).field;
  std::vector<Row> changed;
  std::vector<WrittenName> names;
  for (Row record = 0; record < after.row_count(); ++record) {
    const std::string_view name = trim(after.column(field).cell(record));
    // A record beyond the end of before has a blank old name, so an added row counts as changed
    // only if it brings a name.
    const std::string_view old = record < before.row_count() ? trim(before.column(field).cell(record)) : "";
    if (after.deleted(record) || name == old) continue;
    changed.push_back(record);
    const Row shown = document.view().row_of(record);
    // Keeps changed and names parallel. The name is copied because the loop that fills the rows
    // writes into after, where the view points. A record that is not shown is reported by its
    // record number instead of a row.
    names.push_back({shown == kNoRow ? record : shown, std::string(name)});
  }
  NameSource& names_source = document.attachment<NameSource>();
  if (changed.empty() || names_source.typing_in(*column) != NameTyping::FromSource) {
    if (!names_have_elements(document, names, operation)) return std::nullopt;
    return std::vector<std::size_t>();
  }

  const ElementsByName elements(names_source.xmdmdbfeditfrom());
  if (!all_have_elements(document, elements, names, operation)) return std::nullopt;
  const Table& source = names_source.editfromdbf().value();
  std::set<std::size_t> filled;
  for (std::size_t index = 0; index < changed.size(); ++index) {
    const std::string_view name = trim(names[index].name);
    // A blank name has no element; the index one past the source's last record stands for that,
    // and the values gathered from it empty the row's other cells.
    const Row element = name.empty() ? source.row_count() : elements.with(name).front();
    for (std::size_t position = 0; position < document.columns().size(); ++position) {
      const GridColumn& target = document.column(position);
      const std::optional<std::size_t> from = target.bound() ? source.find(target.name) : std::nullopt;
      if (!from) continue;
      const std::optional<Value> value =
          gathered_value(source.column(*from), element, after.field(target.field).value_type());
      // The name's cell is stored from the source too but not reported, and a column whose value
      // was not stored is left out. The set gives each position once, ascending.
      if (value && store_if_fits(after, changed[index], target.field, *value) && position != *column) {
        filled.insert(position);
      }
    }
  }
  return std::vector<std::size_t>(filled.begin(), filled.end());
}

}  // namespace quarn
