#include "editops/column_deletion.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "core/host.h"
#include "core/settings/settings.h"
#include "editops/marks/marking.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool lists(const FieldNames& names, std::string_view field) {
  return std::ranges::any_of(names, [&](const std::string& name) { return equal_ignoring_case(name, field); });
}

// One line for each item that computes or reads the field, and for each group that it triggers.
std::string formulas_using(const FormulaPlan& plan, std::string_view field) {
  std::string lines;
  std::set<std::size_t> named_groups;
  for (const PlanItem& item : plan) {
    if (equal_ignoring_case(trim(item.target), field) || lists(item.reads, field)) {
      lines += "公式:"_gbk + item.text + "\n";
    }
    if (lists(item.explicit_triggers, field) && named_groups.insert(item.group).second) {
      lines += "第"_gbk + std::to_string(item.group + 1) + "组公式触发字段"_gbk + "\n";
    }
  }
  return lines;
}

// Empty when the column may go.
std::string refusal_of(const Document& document, const GridColumn& column, const FieldNames& tree_fields) {
  if (!column.bound()) return {};
  const Settings& settings = document.context().settings;
  if (document.kind.dbfisryjbxx && lists({settings.jbxx_key, settings.jbxx_recordname}, column.name)) {
    return "对于基本元素信息表，不能删除"_gbk + "\"" + settings.jbxx_key + "\"" + "或"_gbk + "\"" +
           settings.jbxx_recordname + "\"";
  }
  if (lists(tree_fields, column.name)) {
    return "分组树表达式："_gbk + document.accessory.treeviewexpression + "含有该字段，不可删除"_gbk + "\n";
  }
  const std::string formulas = formulas_using(document.plan, column.name);
  return formulas.empty() ? "" : formulas + "中发现字段："_gbk + column.name + "，不能删除该列"_gbk;
}

struct ChosenColumns {
  std::vector<std::size_t> positions;
  std::vector<std::string> names;
  bool some_refused = false;
};

ChosenColumns choose_columns(const Document& document) {
  Host& host = document.context().host;
  const FieldNames tree_fields =
      distinguishfield(document.engine().definitions(), host, document.accessory.treeviewexpression);
  ChosenColumns chosen;
  for (std::size_t position = 0; position < document.columns().size(); ++position) {
    const GridColumn& column = document.column(position);
    if (column.mark == ColumnMark::None) continue;
    if (const std::string refusal = refusal_of(document, column, tree_fields); !refusal.empty()) {
      host.message(refusal);
      chosen.some_refused = true;
      continue;
    }
    chosen.positions.push_back(position);
    chosen.names.push_back(column.bound() ? column.name : "<header>");
  }
  return chosen;
}

bool leaves_a_field(const Document& document, const ChosenColumns& chosen) {
  const auto bound = [&](std::size_t position) { return document.column(position).bound(); };
  return std::cmp_less(std::ranges::count_if(chosen.positions, bound), document.table().column_count());
}

}  // namespace

void dodeletecolumn(Document& document) {
  Context& context = document.context();
  const ChosenColumns chosen = choose_columns(document);
  if (chosen.positions.empty()) return;
  if (!leaves_a_field(document, chosen)) return context.host.message("不能删除所有列"_gbk);
  if (context.host.ask({"确定删除列:"_gbk + join(chosen.names, ",") + "\n"}) != Answer::Yes) return;

  if (!chosen.some_refused) clearmarkblock(document);
  if (lists(chosen.names, context.settings.jbxx_key)) document.kind.dbfisryb = false;
  for (const std::size_t position : chosen.positions | std::views::reverse) document.remove_column(position);
}

}  // namespace quarn
