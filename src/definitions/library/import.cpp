/*
 * Reads a file into an ImportSet, which pairs a library with the kinds the user may be offered
 * from it. import_definitions asks about each kind, renames clashing definitions inside the
 * imported library, and only then lets the working copy take over what it lacks. A file that gives
 * no kinds leads to no questions and changes no definitions.
 */
#include "definitions/library/import.h"

#include "core/host.h"
#include "core/tables/table_access.h"
#include "definitions/library/references.h"
#include "engine/library/definitions_file.h"
#include "engine/library/definitions_tables.h"
#include "engine/library/parameters.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

struct ImportedKind {
  DefinitionKind kind;
  // Ties the kind to its member of DefinitionsTables, so that import_set_of can fill the right
  // table without a switch.
  Table DefinitionsTables::*table;
  std::string first_field;  // by which a table of this kind is known
  std::string import_question;
  std::string only_missing_question;
};

std::vector<ImportedKind> imported_kinds() {
  return {
      {DefinitionKind::Set, &DefinitionsTables::sets, "记录集名称"_gbk, "是否导入记录集的定义"_gbk,
       "是否只导入当前记录集的定义中没有的"_gbk},
      {DefinitionKind::Condition, &DefinitionsTables::conditions, "条件名称"_gbk, "是否导入条件的定义"_gbk,
       "是否只导入当前条件定义中没有的"_gbk},
      {DefinitionKind::ComputedField, &DefinitionsTables::computed_fields, "组名"_gbk,
       "是否导入扩展字段(条件型(自定义表达式型))的定义"_gbk,
       "是否只导入当前扩展字段(条件型(自定义表达式型))的定义中没有的"_gbk},
      {DefinitionKind::ValueGrouping, &DefinitionsTables::value_groupings, "字段"_gbk,
       "是否导入扩展字段(字符型)的定义"_gbk, "是否只导入当前扩展字段(字符型)的定义中没有的"_gbk},
  };
}

struct ImportSet {
  DefinitionsLibrary library;
  std::vector<ImportedKind> kinds;
};

ImportSet import_set_of(const Table& table) {
  for (const ImportedKind& kind : imported_kinds()) {
    // The field has to be the table's first: 条件名称 at index 0 means conditions, while the same
    // field at index 2 does not count. A table that fits no kind gives an empty set without a
    // message.
    if (table.find(kind.first_field) != 0) continue;
    DefinitionsTables tables;
    tables.*kind.table = table;
    return {library_from_tables(tables), {kind}};
  }
  return {};
}

// Without any kinds, after a message, when the file cannot be read.
ImportSet read_import_set(Context& context, const Path& file) {
  const std::string unreadable = "无法解析"_gbk + file.text();
  try {
    if (file.has_extension("dbf")) return import_set_of(read_table_or_snapshot(context, file.text()).table);
    // A definitions file offers all four kinds, whether or not it holds definitions of each.
    if (auto library = read_definitions_file(context, file)) return {std::move(*library), imported_kinds()};
    context.host.message(unreadable);
  } catch (const Error& error) {
    context.host.message(unreadable + "\n" + error.text());
  }
  return {};
}

// Names with parameters clash on the base name alone, so A(x) clashes with A(y). A value grouping
// has no parameters and is looked up by its full name.
bool clashes(const DefinitionsLibrary& library, const DefinitionName& name) {
  if (name.kind != DefinitionKind::ValueGrouping) return base_name_is_taken(library, name);
  return find_definition(library.value_groupings, name) != library.value_groupings.end();
}

// A(x) gives A1(x). The base name is cut where the whole would be too long to store.
DefinitionName numbered(const DefinitionName& name, int number) {
  const auto [base, parameters] =
      name.kind == DefinitionKind::ValueGrouping ? ParameterisedName{name.name} : takenamebeforep(name.name);
  const std::string ending = std::to_string(number) + std::string(parameters);
  // Held at 0 because an ending longer than the limit would give a negative number, which turns
  // into a huge size_t. With a limit of 20, the ending "1(x)" leaves 16 bytes for the base.
  const std::size_t room = std::max<std::ptrdiff_t>(kMaxDefinitionNameSize - std::ssize(ending), 0);
  return name.with_name(std::string(cut(trim(base), room)) + ending);
}

void rename_clashing(DefinitionsLibrary& imported, DefinitionKind kind, const DefinitionsLibrary& library) {
  for (const DefinitionName& name : definition_names(imported, kind)) {
    if (!clashes(library, name)) continue;
    // A number must be free on both sides: a name taken in library would be passed over by
    // add_missing, and one taken in imported would make two definitions share it. If library has A
    // and A1 and the import has A and A2, A becomes A3.
    int number = 1;
    while (clashes(library, numbered(name, number)) || clashes(imported, numbered(name, number))) ++number;
    renameoldtonew(imported, name, numbered(name, number).name);
  }
}

}  // namespace

void import_definitions(WorkingCopy& copy, const Path& file) {
  Context& context = copy.engine().context();
  // Anything but Yes counts as no. At the second question that means renaming, not leaving the
  // kind out.
  const auto agrees = [&](const std::string& question) { return context.host.ask({.text = question}) == Answer::Yes; };
  ImportSet imported = read_import_set(context, file);

  // Nothing is added before all are renamed, since a later kind's new names change the texts of an earlier one.
  std::vector<DefinitionKind> wanted;
  for (const ImportedKind& each : imported.kinds) {
    if (!agrees(each.import_question)) continue;
    wanted.push_back(each.kind);
    // After a yes, clashing names stay as they are and add_missing leaves them out, except that an
    // existing value grouping still gains the values it lacks.
    if (!agrees(each.only_missing_question)) rename_clashing(imported.library, each.kind, copy.library());
  }
  for (const DefinitionKind kind : wanted) copy.add_missing(imported.library, kind);
}

}  // namespace quarn
