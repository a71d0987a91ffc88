/*
 * Creates, edits and renames definitions by running the dialogs for them and storing the outcome
 * in the working copy. A definition is a text, for a record set or a condition, or an extended
 * field with its own editor. A new one is named before its contents are asked for, and the working
 * copy is left alone until both are there, so that cancelling at either step leaves nothing half
 * made. Except for record sets, the work needs the base record set's table, which
 * create_definition() and editfztjjlj() fetch first.
 */
#include "ui/definitions/manager/editing.h"

#include "definitions/library/naming.h"
#include "engine/analysis/usable_definitions.h"
#include "ui/core/input_form.h"
#include "ui/definitions/expression_builder.h"
#include "ui/definitions/manager/field_dialog.h"
#include "ui/definitions/manager/field_editors.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

std::optional<std::string> text_of(const BuilderResult& built) {
  return built.has_text() ? std::optional(built.text) : std::nullopt;
}

// Asks for a record set's text, or for a condition's over the records of base.
std::optional<std::string> build_text(Shell& shell, const DefinitionName& name, const std::string& text,
                                      const BaseRecordSet& base, const Table& records) {
  // A record set stands on its own; base and records serve conditions alone.
  if (name.kind == DefinitionKind::Set) return build_record_set(shell, text, name.name);
  return text_of(jljtj(shell, {.mode = BuilderMode::Condition,
                               .text = text,
                               .source = records,
                               .source_name = base.name(),
                               .relative_paths = true,
                               .definition = name.name}));
}

// These two edit an extended field, which may be new, and store it in the working copy unless the user cancels.
bool editfz(Shell& shell, WorkingCopy& copy, const Table& base, ValueGrouping grouping, const GroupingRow& start) {
  // The grouping is a copy and the draft works on it, so a cancelled editor leaves the working
  // copy's entry as it was.
  ValueGroupingDraft draft(std::move(grouping), base);
  if (!edit_value_grouping(shell, draft, start.value)) return false;
  copy.store(draft.grouping());
  if (draft.changed()) copy.mark_changed();
  return true;
}

bool editfz(Shell& shell, WorkingCopy& copy, const Table& base, const ComputedField field, const GroupingRow& start) {
  ComputedField edited = field;
  if (edited.custom) {
    if (!edit_custom_field(shell, base, field.reference(), *edited.custom)) return false;
  } else {
    ConditionGroupingDraft draft(field.rules);
    if (!edit_condition_grouping(shell, base, field.reference(), draft, start.position)) return false;
    edited.rules = draft.rules();
  }
  // Compared before the move below, which may empty edited. Confirming without a change still
  // gives true: false means cancelled.
  if (edited != field) copy.mark_changed();
  copy.store(std::move(edited));
  return true;
}

std::optional<DefinitionName> ask_new_name(Shell& shell, const WorkingCopy& copy, const DefinitionName& unnamed,
                                           const std::string& title, const std::string& explanation) {
  const std::optional<std::string> typed = inputform(
      shell, {.title = title, .explanation = explanation, .shape = InputShape::Line, .ok_caption = "确认"_gbk});
  // Nothing stands both for a closed dialog and for a name that name_for_new() turned down, so
  // callers treat them alike.
  return typed ? name_for_new(copy.library(), shell.context.host, unnamed, *typed) : std::nullopt;
}

std::optional<DefinitionName> create_text_definition(Shell& shell, WorkingCopy& copy, DefinitionKind kind,
                                                     const BaseRecordSet& base, const Table& records) {
  const std::string& noun = kind == DefinitionKind::Set ? "记录集"_gbk : "条件"_gbk;
  const std::string& explanation =
      "提醒:当名称的最后含有括号时,系统将括号中的内容作为枚举子(列表)解释,而不作为本名称的一部分。枚举子(列表)所附加的空格亦视为枚举子的一部分"_gbk;
  const auto name = ask_new_name(shell, copy, {kind}, "请输入新的"_gbk + noun + "名称"_gbk, explanation);
  const auto text = name ? build_text(shell, *name, {}, base, records) : std::nullopt;
  if (!text) return std::nullopt;
  copy.set_text(*name, *text);
  return name;
}

// Both kinds of computed field share one DefinitionKind, so is_custom has to tell them apart.
struct NewField {
  DefinitionName name;
  bool is_custom = false;
};

std::optional<NewField> choose_new_field(Shell& shell, const WorkingCopy& copy, const Table& base) {
  std::vector<std::string> rows = extractfldstr(base.fields(), "C");
  const int field_count = static_cast<int>(rows.size());
  rows.push_back("(增加[字段..xxx新扩展字段定义名](条件表达式分组))"_gbk);
  rows.push_back("(增加[字段..xxx新扩展字段定义名](自定义表达式))"_gbk);
  const std::string& title = "请录入新的扩展字段名名称"_gbk;
  const std::string& explanation =
      "提醒:当名称的末端含有括号时,系统将括号中的内容作为枚举子解释,而不作为本名称的一部分.需注意的是枚举子所附加的空格亦视为枚举子的一部分。例：FFFF(xxxx)"_gbk;

  std::optional<NewField> chosen;
  pick_in_field_dialog("请双击要分组的字段或扩展字段的种类"_gbk, rows, [&](int row) {
    // With 3 fields, rows 0 to 2 group by the values of that field, row 3 is a condition grouping
    // and row 4 a custom expression, the one row above field_count.
    const auto name = row < field_count
                          ? ask_new_name(shell, copy, {DefinitionKind::ValueGrouping, {}, rows[row]}, title, {})
                          : ask_new_name(shell, copy, {DefinitionKind::ComputedField}, title, explanation);
    if (name) chosen = {*name, row > field_count};
    // False keeps the list open, so that after a refused or cancelled name another row can be
    // picked.
    return name.has_value();
  });
  return chosen;
}

std::optional<DefinitionName> create_extended_field(Shell& shell, WorkingCopy& copy, const Table& base) {
  const std::optional<NewField> chosen = choose_new_field(shell, copy, base);
  if (!chosen) return std::nullopt;
  const DefinitionName& name = chosen->name;
  ComputedField computed{name.name};
  // An empty custom part is enough to make editfz() open the expression editor instead of the
  // rules.
  if (chosen->is_custom) computed.custom.emplace();
  const bool made = name.kind == DefinitionKind::ValueGrouping
                        ? editfz(shell, copy, base, ValueGrouping{name.field, name.name}, {})
                        : editfz(shell, copy, base, computed, {});
  if (!made) return std::nullopt;
  // For a computed field editfz() compares with the blank one it was given, so a new field
  // confirmed as it stood would not count as a change there.
  copy.mark_changed();
  return name;
}

}  // namespace

std::optional<std::string> build_record_set(Shell& shell, const std::string& text, const std::string& definition) {
  return text_of(
      jljtj(shell, {.mode = BuilderMode::RecordSet, .text = text, .relative_paths = true, .definition = definition}));
}

std::optional<DefinitionName> create_definition(Shell& shell, WorkingCopy& copy, BaseRecordSet& base,
                                                LibraryPage page) {
  if (page == LibraryPage::Sets) return create_text_definition(shell, copy, DefinitionKind::Set, base, {});
  // The message does not end the call; whether there are records decides that.
  if (!base.is_given()) show_message("请先设定一个扩展字段所依据的记录集(可以双击左下列表中的记录集)"_gbk);
  const std::optional<Table> records = base.records();
  if (!records) return std::nullopt;
  if (page == LibraryPage::Conditions) {
    return create_text_definition(shell, copy, DefinitionKind::Condition, base, *records);
  }
  return create_extended_field(shell, copy, *records);
}

void editfztjjlj(Shell& shell, WorkingCopy& copy, BaseRecordSet& base, const DefinitionName& name,
                 const GroupingRow& start) {
  // A record set has no base, so the empty table stays and *records is valid below for it too.
  std::optional<Table> records = Table();
  if (name.kind != DefinitionKind::Set) {
    if (!base.is_given()) return show_message("请输入 条件或扩展字段所依据之记录集"_gbk);
    records = base.records();
    if (!records || !check_fields_for_editing(shell.engine, *records, name)) return;
  }

  // The name must be in the library, since the result of find_definition() is dereferenced. The
  // entry is passed by value, so the editor works on a copy while the library keeps its own.
  if (name.kind == DefinitionKind::ValueGrouping) {
    editfz(shell, copy, *records, *find_definition(copy.library().value_groupings, name), start);
  } else if (name.kind == DefinitionKind::ComputedField) {
    editfz(shell, copy, *records, *find_definition(copy.library().computed_fields, name), start);
  } else {
    const std::optional<std::string> text = build_text(shell, name, copy.text(name), base, *records);
    // A text confirmed unchanged is not stored again.
    if (text && *text != copy.text(name)) copy.set_text(name, *text);
  }
}

std::optional<DefinitionName> rename_definition(Shell& shell, WorkingCopy& copy, const DefinitionName& old) {
  const std::string& explanation =
      "提醒:当名称的最后含有括号时,系统将括号中的内容作为枚举子解释,而不作为本名称的一部分。枚举子所附加的空格亦视为枚举子的一部分"_gbk;
  const auto typed = inputform(shell, {.title = "欲将"_gbk + old.reference() + "改名为:"_gbk,
                                       .explanation = explanation,
                                       .value = old.name,
                                       .ok_caption = "确认"_gbk});
  // name_for_renamed() has the last word on the typed name; when it gives none, the old name
  // stays.
  const auto name = typed ? name_for_renamed(copy.library(), shell.context.host, old, *typed) : std::nullopt;
  if (name) copy.rename(old, name->name);
  return name;
}

}  // namespace quarn
