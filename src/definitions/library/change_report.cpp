/*
 * Compares a library with the state it had when the report was created, and words the differences
 * by kind. The constructor records the rows of each definition, and the notes on renaming and
 * discarding keep those records matched to the library as it changes. The final account builds one
 * KindReport for each kind, which sets the records against the present rows. Rows of a kept
 * definition are matched by position, and those of a discarded one by identity.
 */
#include "definitions/library/change_report.h"

#include <algorithm>
#include <unordered_map>

#include "core/custom_field_text.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using ReportedRows = std::vector<ReportedRow>;

// Trailing blanks are cut, so a change in them alone is not reported. The label serves as
// identity, so a row deleted and added again under the same label is a change, whatever its value.
ReportedRow plain_row(const std::string& label, std::string_view value) {
  return {label, std::string(trim_right(value)), label};
}

ReportedRows reported_rows(const NamedSet& set) { return {plain_row("[记录集."_gbk + set.name + "]", set.text)}; }

ReportedRows reported_rows(const NamedCondition& named) { return {plain_row(named.reference(), named.text)}; }

// One row for each entry, in the order of the entries, which the comparison by position relies on.
ReportedRows reported_rows(const ValueGrouping& grouping) {
  ReportedRows rows;
  for (const auto& [value, flag] : grouping.entries) {
    rows.push_back(plain_row(grouping.reference() + value + "-->", flag));
  }
  return rows;
}

// A field defined by conditions gives no rows, and collect_additions takes that as the sign to
// print its rules instead. The description is part of a custom field's identity, so deleting one
// and adding it again with another description shows as a deletion and an addition, not as a
// change.
ReportedRows reported_rows(const ComputedField& field) {
  if (!field.custom) return {};
  const std::string description = custom_field_description(field.custom->expression, field.custom->key_pair);
  return {{field.reference(), description, field.reference() + description}};
}

// The name must be in the library, as the search result is dereferenced at once.
ReportedRows reported_rows(const DefinitionsLibrary& library, const DefinitionName& name) {
  return visit_kind(library, name.kind,
                    [&](const auto& definitions) { return reported_rows(*find_definition(definitions, name)); });
}

std::string value_text(const ReportedRow& row) { return "(=" + row.value + ")"; }
std::string row_text(const ReportedRow& row) { return row.label + value_text(row); }

std::string rule_lines(const ComputedField& field) {
  std::string lines = " 条件型分组扩展字段定义:[字段.."_gbk + field.name + "]" + kCrLf;
  int number = 0;
  for (const auto& [condition, flag] : field.rules) {
    lines += "  (" + std::to_string(++number) + ")" + condition + "-->" + flag + kCrLf;
  }
  return lines;
}

struct ReportedKind {
  DefinitionKind kind;
  std::string label;
};

// The order here is the order of the blocks in the report.
std::vector<ReportedKind> reported_kinds() {
  return {{DefinitionKind::ValueGrouping, "字符字段型分组扩展字段"_gbk},
          {DefinitionKind::ComputedField, "条件定义型分组或自定义表达式型扩展字段"_gbk},
          {DefinitionKind::Condition, "条件"_gbk},
          {DefinitionKind::Set, "记录集"_gbk}};
}

}  // namespace

// The lines of one kind: what became of the rows that were there at the start, then the rows that are new.
class ChangeReport::KindReport {
 public:
  KindReport(const std::vector<Followed>& followed, const DefinitionsLibrary& library, DefinitionKind kind) {
    // Additions are collected first, because report_discarded looks among them for a successor and
    // blanks its line. For the same reason their lines are written only after all the others.
    for (const DefinitionName& name : definition_names(library, kind)) collect_additions(followed, library, name);
    for (const Followed& definition : followed) {
      if (definition.name.kind != kind) continue;
      if (definition.when_discarded) {
        for (const ReportedRow& row : *definition.when_discarded) report_discarded(row);
      } else {
        report_kept(definition.at_start, reported_rows(library, definition.name));
      }
    }
    for (const Addition& addition : additions_) lines_ += addition.lines;
  }

  const std::string& lines() const { return lines_; }

 private:
  struct Addition {
    std::string lines;  // none once it has turned out to replace a discarded row
    ReportedRow row;
  };

  void collect_additions(const std::vector<Followed>& followed, const DefinitionsLibrary& library,
                         const DefinitionName& name) {
    // Looks for the definition under its latest name, so a renamed one is not taken for new. A
    // discarded one does not match, so its replacement counts as new even under the same name.
    const auto kept = std::ranges::find_if(followed, [&](const Followed& each) { return each.is_kept_as(name); });
    const bool is_new = kept == followed.end();
    const ReportedRows rows = reported_rows(library, name);
    if (is_new && name.kind == DefinitionKind::ComputedField && rows.empty()) {
      additions_.push_back({rule_lines(*find_definition(library.computed_fields, name))});
    }
    // Rows past those of the start are additions: a grouping that began with 3 values and now has
    // 5 adds rows 3 and 4. A new definition adds all its rows.
    for (std::size_t index = is_new ? 0 : kept->at_start.size(); index < rows.size(); ++index) {
      // The size before the append is the index that the new addition will have. With a repeated
      // identity the first addition stays the one that is found.
      addition_of_.try_emplace(rows[index].identity, additions_.size());
      additions_.push_back({" 增加:"_gbk + row_text(rows[index]) + kCrLf, rows[index]});
    }
  }

  void report_discarded(const ReportedRow& row) {
    const auto found = addition_of_.find(row.identity);
    if (found == addition_of_.end()) return add_line(" **删除:"_gbk + row_text(row));
    Addition& successor = additions_[found->second];
    // The addition is silenced even when the values are equal, so a row that was deleted and added
    // back unchanged leaves no trace in the report.
    successor.lines.clear();
    if (successor.row.value != row.value) add_line(" 更改:"_gbk + row_text(row) + "====>" + value_text(successor.row));
  }

  void report_kept(const ReportedRows& at_start, const ReportedRows& now) {
    // Compares the rows that both lists have; any further present ones were taken as additions.
    for (std::size_t index = 0; index < std::min(at_start.size(), now.size()); ++index) {
      const ReportedRow& old = at_start[index];
      const ReportedRow& row = now[index];
      // A row with both a new name and a new value gets two lines.
      if (old.label != row.label) add_line(" 定义的更改名称:"_gbk + row_text(old) + "====>" + row_text(row));
      if (old.value != row.value) add_line(" 更改值:"_gbk + row_text(old) + "-->" + value_text(row));
    }
  }

  void add_line(const std::string& line) { lines_ += line + kCrLf; }

  std::vector<Addition> additions_;
  std::unordered_map<std::string, std::size_t> addition_of_;  // by identity
  std::string lines_;
};

ChangeReport::ChangeReport(const DefinitionsLibrary& library) {
  for (const ReportedKind& reported : reported_kinds()) {
    for (const DefinitionName& name : definition_names(library, reported.kind)) {
      followed_.push_back({name, reported_rows(library, name)});
    }
  }
}

// The pointer leads into followed_, which grows only in the constructor, so later notes do not
// invalidate it.
ChangeReport::Followed* ChangeReport::find_kept(const DefinitionName& name) {
  const auto found = std::ranges::find_if(followed_, [&](const Followed& each) { return each.is_kept_as(name); });
  return found == followed_.end() ? nullptr : &*found;
}

void ChangeReport::note_renamed(const DefinitionName& old, const std::string& new_name) {
  // A definition added since the start is not followed and needs no note, as the report reads its
  // present name from the library.
  if (Followed* definition = find_kept(old)) definition->name.name = new_name;
}

// What the definition held at the start, under the name that it has now. Rows are only ever appended to a definition
// that is kept, such as the values that an import adds to a grouping; those are additions, never discards.
void ChangeReport::note_discarded(const DefinitionsLibrary& library, const DefinitionName& name) {
  Followed* definition = find_kept(name);
  if (!definition) return;
  const ReportedRows now = reported_rows(library, name);
  ReportedRows discarded;
  for (std::size_t index = 0; index < std::min(now.size(), definition->at_start.size()); ++index) {
    const ReportedRow& start = definition->at_start[index];
    // Each identity begins with its label, so cutting off the old label's length leaves the rest,
    // which goes behind the present label. After a renaming from a to b, a condition's identity is
    // thus that of b, and a successor added as b is matched to it.
    discarded.push_back({now[index].label, start.value, now[index].label + start.identity.substr(start.label.size())});
  }
  // Setting the list marks the definition as discarded, even when the list is empty. That is how a
  // condition grouping that is discarded and added again comes to be printed as new.
  definition->when_discarded = std::move(discarded);
}

std::vector<std::string> ChangeReport::checkoldnewfztjjljdifference(const DefinitionsLibrary& library) const {
  std::vector<std::string> blocks;
  for (const auto& [kind, label] : reported_kinds()) {
    const KindReport report(followed_, library, kind);
    if (report.lines().empty()) continue;
    blocks.push_back(label + "的定义已更改内容，请核对数据："_gbk + kCrLf + report.lines());
  }
  return blocks;
}

}  // namespace quarn
