#include "core/accessory/accessory_format.h"
#include "core/accessory/accessory_marks.h"
#include "core/text/length_prefix.h"
#include "platform/files/little_endian.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

using namespace accessory_marks;

std::string stored(std::string_view text) { return chrlen(text.size()).append(text); }
std::string stored(int number) { return stored(std::to_string(number)); }

std::string fixed_numbers(std::initializer_list<int> numbers) {
  std::string text;
  for (const int number : numbers) text += pad_left(std::to_string(number), kNumberWidth);
  return text;
}

std::string stored_row(const FormulaGroup& group) {
  std::string row(1,
                  static_cast<char>(static_cast<int>(group.period) * kPeriodFactor + static_cast<int>(group.trigger)));
  row += is_blank(group.last_run) ? std::string(kShortStampSize, ' ')
                                  : kLongStamp + pad_right(group.last_run, kLongStampSize);

  const std::string triggers = group == FormulaGroup{} ? "" : group.trigger_fields + kBeforeRemark + group.remark;
  const std::string_view texts[] = {trim(group.items), trim(group.key_pair), trim(triggers)};
  for (const std::string_view text : texts) row += chrlen(text.size());
  for (const std::string_view text : texts) row += text;
  return row;
}

std::string stored_row(const SavedCondition& saved) {
  int flags = 0;
  int weight = 1;
  for (const auto flag : kConditionFlags) {
    if (saved.*flag) flags += weight;
    weight *= kConditionFlagBase;
  }
  const std::string notes = saved == SavedCondition{} ? "" : saved.note + kBeforeTriggerFields + saved.trigger_fields;
  return stored(saved.condition) + stored(notes) + stored(flags) + stored(saved.key_pair);
}

std::string stored_row(const SavedRelation& relation) {
  return stored(relation.own_key) + stored(relation.related) + stored(relation.related_key) +
         stored(relation.open_with_table ? 1 : 0);
}

std::string stored_row(const QuerySettings& query) {
  std::string row;
  for_each_query_setting(query, [&](const auto& setting) { row += stored(setting); });
  return row;
}

// A stored list is never empty: a blank row stands for none.
template <typename Item>
std::string counted_rows(const std::vector<Item>& items) {
  if (items.empty()) return chrlen(1) + stored_row(Item{});
  std::string rows = chrlen(items.size());
  for (const Item& item : items) rows += stored_row(item);
  return rows;
}

std::string query_rows(const std::vector<QuerySettings>& queries) {
  std::vector<std::string> rows;
  for (const QuerySettings& query : queries) rows.push_back(stored_row(query));
  return rows.empty() ? stored_row(QuerySettings{}) : join(rows, {&kAnotherQuery, 1});
}

std::string grid_text(const EditorLayout& layout) {
  if (layout.row_height == 0 && layout.column_widths.empty()) return {};
  std::string text = std::to_string(layout.row_height);
  for (const int width : layout.column_widths) text.append(kBeforeColumnWidth).append(std::to_string(width));
  return text;
}

std::string window_text(const std::optional<EditorLayout::Window>& window) {
  return window ? fixed_numbers({window->width, window->height, window->tree_width}) : "";
}

std::string note_frame_text(const std::optional<EditorLayout::NoteFrame>& frame) {
  return frame ? fixed_numbers({frame->left, frame->width, frame->top, frame->height}) : "";
}

std::string split_text(const std::optional<EditorLayout::Split>& split) {
  return split ? fixed_numbers({split->position}) + std::to_string(split->view) + std::to_string(split->active_pane)
               : "";
}

std::string editdbfoptionstr(const EditOptions& options) {
  std::string text = to_little_endian(options.bits.to_ulong(), kOptionBytes);
  if (!options.lists_stored && options.exclusion_list.empty() && options.auto_open_list.empty()) return text;
  text += kBeforeOptionLists;
  for (const std::string& list : {options.exclusion_list, options.auto_open_list}) {
    text += to_little_endian(list.size(), kOptionListLengthSize) + list;
  }
  return text;
}

std::string texts_after_queries(const Accessory& accessory) {
  const auto letter = [](bool flag) { return flag ? 'T' : 'F'; };
  const EditorLayout& layout = accessory.layout;
  const std::array<std::string, kTextsAfterQueries> texts = {
      accessory.tree_shown ? kTreeShown + accessory.treeviewexpression : accessory.treeviewexpression,
      accessory.fieldexplistsumtalk,
      accessory.fieldexplistcreatetotaltable,
      grid_text(layout),
      layout.font_size == 0 ? "" : std::to_string(layout.font_size),
      std::string{letter(accessory.preventtriggedinputbasic), letter(accessory.onlyonethennotlist),
                  letter(accessory.autodownarrowafterinput)},
      std::string(trim_right(accessory.sortexpression)),
      std::string(trim_right(accessory.treeviewexpothers)),
      std::string(trim_right(accessory.expofduplicatewheninput)),
      window_text(layout.window),
      (accessory.recordisjustadded ? "1" : " ") + editdbfoptionstr(accessory.options),
      note_frame_text(layout.note_frame),
      split_text(layout.split),
      accessory.jljappend,
      accessory.writeprotectfields};
  std::string bytes;
  for (const std::string& text : texts) bytes += stored(text);
  return bytes;
}

}  // namespace

std::string saveformula(const Accessory& accessory) {
  std::string bytes = counted_rows(accessory.efx);
  bytes += stored(trim_right(cut(accessory.note, kMaxPrefixedLength)));
  bytes += stored(trim_right(accessory.editfromdbf));
  bytes += {static_cast<char>(accessory.enterthenright), static_cast<char>(accessory.copyfromlastrec)};
  bytes += stored(accessory.misslestr);
  bytes += counted_rows(accessory.econdix);
  bytes += counted_rows(accessory.relationdbf);
  bytes += query_rows(accessory.cxvar);
  bytes += texts_after_queries(accessory);
  bytes += accessory.options.has(EditOption::NoFormulaRecursion) ? kEndMarkWithoutRecursion : kEndMark;
  return bytes;
}

}  // namespace quarn
