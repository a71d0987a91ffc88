#include "editor/settings_copy.h"

#include "core/host.h"
#include "editor/formulas/auto_formulas.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr char kAfterTreeList = '\x02';

// Each of these returns the words for the place that the row has got.
template <typename Entry>
std::string append_entry(std::vector<Entry>& list, const Entry& entry) {
  list.push_back(entry);
  return "表的相应功能的第"_gbk + std::to_string(list.size()) + "项中"_gbk;
}

std::string append_row(Document& target, const SavedCondition& condition) {
  return append_entry(target.accessory.econdix, condition);
}

std::string append_row(Document& target, const QuerySettings& query) {
  return append_entry(target.accessory.cxvar, query);
}

std::string append_row(Document& target, const FormulaGroup& group) {
  std::vector<FormulaGroup>& groups = target.accessory.efx;
  // A lone blank group is what the formula window leaves of an empty list.
  if (groups.size() == 1 && is_blank(groups.front().items)) groups.clear();
  const std::string place = append_entry(groups, group);
  rebuild_formula_plan(target);
  target.notify(&DocumentListener::formula_group_received);
  return place;
}

std::string append_row(Document& target, const CopiedTreeList& list) {
  target.accessory.treeviewexpothers += list.expression + kAfterTreeList;
  return "表的分支树的最后一项中"_gbk;
}

}  // namespace

void copythisrecordto(Document& target, const SettingsRow& row) {
  const std::string place = std::visit([&](const auto& entry) { return append_row(target, entry); }, row);
  target.set_changed();
  target.context().host.message("已复制至"_gbk + target.file.editpredbf.text() + place);
}

}  // namespace quarn
