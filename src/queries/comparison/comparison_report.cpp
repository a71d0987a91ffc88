/*
 * Writes the whole comparison of two record sets as one text, appended piece by piece to text_.
 * Each table given is first described and made into a ComparedSet; with both sets present, their
 * records are matched by key, and then names, values, field lists and chosen items are compared.
 * The matching is kept in matched_, which every later comparison of columns uses. Work that may
 * fail runs in steps, and what a step should have produced is tested before it is used.
 */
#include "queries/comparison/comparison_report.h"

#include <algorithm>

#include "core/host.h"
#include "core/long_run.h"
#include "core/text/lists.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/comparison/record_listings.h"
#include "queries/output/report_text.h"
#include "queries/output/run_steps.h"

namespace quarn {
namespace {

constexpr int kLongestSafeKey = 240;

// Tells which fields one set has and the other lacks.
std::string own_fields_line(const ComparedSet& set, const ComparedSet& other) {
  // zdmenus serves here as a list difference: the names in its first list that the second lacks,
  // again joined by commas.
  const std::string own = zdmenus(join(set.fields(), ","), join(other.fields(), ","));
  const std::string subject = "其中记录集(表)"_gbk + set.label();
  if (own.empty()) return subject + "所有的字段在记录集(表)"_gbk + other.label() + "中都能找到"_gbk;
  return subject + "的字段在记录集(表)"_gbk + other.label() + "中找不到的有"_gbk +
         std::to_string(split(own, ",").size()) + "个字段，分别是："_gbk + own;
}

std::string record_first_section(std::vector<CollectedLine> lines) {
  // Lines arrive comparison by comparison. The stable sort groups them by record and keeps that
  // order within each: A1, A2, B1, B2 becomes A1, B1, A2, B2.
  std::ranges::stable_sort(lines, {}, &CollectedLine::record);
  std::string text;
  add_line(text, std::string(23, '*'));
  add_line(
      text,
      "***********************共有记录的各字段(表达式）对比时“以记录为先”样式的对比报告（列表）,注意：序号是“"_gbk +
          "记录集（表）1"_gbk + "”中的记录号*****"_gbk);
  add_line(text, "****************************提示：可将下述内容复制至表中，按括号中的“比较字段列”排序整理*****"_gbk);
  for (const CollectedLine& line : lines) add_line(text, line.text);
  return text + kCrLf;
}

class ComparisonReport {
 public:
  // Settings are held by reference and must outlive the report.
  ComparisonReport(Engine& engine, const ComparisonSettings& settings)
      : engine_(engine), context_(engine.context()), settings_(settings) {}

  std::string write(const ComparedTables& tables, const std::vector<std::string>& chosen_items) {
    for (std::size_t side = 0; side < tables.size(); ++side) {
      if (tables[side]) step([&] { describe_set(side, *tables[side]); });
    }
    if (sets_[0] && sets_[1]) compare(*sets_[0], *sets_[1], chosen_items);
    // Moves the text out, so an object can write only one report.
    return std::move(text_);
  }

 private:
  // Callers do not assume that the work was completed: they look at sets_ and matched_ afterwards.
  void step(const std::function<void()>& work) {
    poll_long_run(context_);
    run_step(context_, "command4", work);
  }

  void describe_set(std::size_t side, const Table& table) {
    const ComparedSetSettings& settings = settings_.sets[side];
    const int number = static_cast<int>(side) + 1;
    add_line(text_, "记录集(表)"_gbk + std::to_string(number) + ":" + settings.record_set + "  名称字段:"_gbk +
                        settings.name + "  主键:"_gbk + key_expression(settings));
    text_ += "共有记录:"_gbk + " " + std::to_string(table.row_count()) + " 个"_gbk;
    // Both sets number their keys through the same known_keys_, which makes the numbers comparable
    // between them. If the constructor throws, the optional stays empty and write() has no pair to
    // compare.
    const ComparedSet& set = sets_[side].emplace(engine_, number, table, settings, known_keys_);
    // This only warns; the set is still used with its long key.
    if (set.key().values.field().width > kLongestSafeKey) {
      context_.host.message("警告：主键长度超过240个字节,已超出本系统索引字段长度限制,对比结果将无法确保正确"_gbk);
    }
    text_ += checkrepeatedrecord(set);
  }

  void compare(const ComparedSet& a, const ComparedSet& b, const std::vector<std::string>& chosen_items) {
    add_line(text_, "记录集(表)1和记录集(表)2之间元素记录的比较："_gbk);
    step([&] { matched_.emplace(MatchedSets{a, b, matching_records(a, b), settings_.comparison}); });
    if (matched_) {
      step([&] { text_ += missing_records(a, b, matched_->partners); });
      // The partners in matched_ were found from a to b. Records of b without a partner need a
      // matching in the other direction.
      step([&] { text_ += missing_records(b, a, matching_records(b, a)); });
      if (a.name() && b.name()) compare_names(*a.name(), *b.name());
      compare_values(a.values(), b.values());
    }
    // Runs even when the matching failed, since field lists do not depend on it; hence the return
    // comes after it.
    const bool share_fields = compare_field_lists(a, b);
    if (!matched_) return;
    if (share_fields && !chosen_items.empty()) compare_items(chosen_items);
    // Comes last so that lines from all the comparisons above can be included. A single line would
    // gain nothing from being regrouped, so at least two are required.
    if (matched_->collected.size() >= 2) text_ += record_first_section(std::move(matched_->collected));
  }

  // The names are those by which the warning knows the two sides.
  void warn_of_mixed_types(const ComparedColumn& left, std::string_view left_name, const ComparedColumn& right,
                           std::string_view right_name) const {
    // Compares types only: two numeric fields of different widths give no warning. Nothing is
    // converted here.
    if (left.values.field().value_type() == right.values.field().value_type()) return;
    context_.host.message("“"_gbk + std::string(left_name) + "”与“"_gbk + std::string(right_name) +
                          "”两边的数据类型不一致，将强制转换为统一类型以便比较"_gbk);
  }

  void compare_names(const ComparedColumn& left, const ComparedColumn& right) {
    warn_of_mixed_types(left, left.plain ? left.expression : kNameColumn, right,
                        right.plain ? right.expression : kNameColumn);
    add_line(text_, "***共有元素记录的记录集(表)1各记录名称值与记录集(表)2各记录名称值的比较条件:"_gbk +
                        left.expression + settings_.comparison + right.expression);
    text_ += cmpdbf1dbf2(*matched_, left, right, Compared::Names);
  }

  // How the warning names plain fields: by their own names, or by the value column as if they were
  // expressions.
  enum class FieldsNamed { AsFields, AsValueColumn };

  void compare_pair(const std::string& heading, std::string_view left_expression, std::string_view right_expression,
                    FieldsNamed naming = FieldsNamed::AsFields) {
    // Written outside the step, so the heading stays in the report even if evaluating an
    // expression fails.
    add_line(text_, heading);
    step([&] {
      // The expressions are evaluated only now, inside the step, so that each pair can fail by
      // itself.
      const ComparedColumn left = matched_->a.column(left_expression);
      const ComparedColumn right = matched_->b.column(right_expression);
      const auto name_of = [naming](const ComparedColumn& column) -> std::string_view {
        return column.plain && naming == FieldsNamed::AsFields ? column.expression : kValueColumn;
      };
      warn_of_mixed_types(left, name_of(left), right, name_of(right));
      text_ += cmpdbf1dbf2(*matched_, left, right, Compared::Values);
    });
  }

  void compare_values(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    const bool single = left.size() == 1 && right.size() == 1;
    const std::string& heading = single ? "***共有元素记录的记录集(表)1字段表达式值与记录集(表)2字段表达式值的比较:"_gbk
                                        : "***共有元素记录的比较字段(表达式)值:"_gbk;
    // Pairs go by position and end with the shorter list: three expressions against two give two
    // comparisons.
    for (std::size_t at = 0; at < std::min(left.size(), right.size()); ++at) {
      compare_pair(heading + left[at] + settings_.comparison + right[at], left[at], right[at],
                   single ? FieldsNamed::AsValueColumn : FieldsNamed::AsFields);
    }
  }

  // Tells whether the sets have any field in common.
  bool compare_field_lists(const ComparedSet& a, const ComparedSet& b) {
    add_line(text_, "字段比较:"_gbk);
    add_line(text_, "记录集(表)1字段有"_gbk + std::to_string(a.fields().size()) + "个"_gbk);
    add_line(text_, "记录集(表)2字段有"_gbk + std::to_string(b.fields().size()) + "个"_gbk);
    add_line(text_, own_fields_line(a, b));
    add_line(text_, own_fields_line(b, a));
    // Starts from the fields of set 1 and removes those that set 2 lacks, so the common names keep
    // the order of set 1.
    std::vector<std::string> common = a.fields();
    std::erase_if(common, [&](const std::string& field) { return !b.has_field(field); });
    add_line(text_, common.empty() ? "未找到相同的字段"_gbk : "两个记录集(表)共有的字段为："_gbk + join(common, ","));
    return !common.empty();
  }

  void compare_items(const std::vector<std::string>& items) {
    text_ += kCrLf + kCrLf;
    add_line(text_, std::string(22, '*'));
    add_line(text_,
             "***********************共有记录的各共有字段对比时“以字段为先”样式的对比报告************************"_gbk);
    add_line(text_, "两个记录集(表)欲对比的共有"_gbk + std::to_string(items.size()) +
                        "个字段的字段值比较情况:比较符("_gbk + settings_.comparison + ")");
    for (const std::string& item : items) {
      // An item in brackets is an expression, passed on with its brackets and evaluated on both
      // sets. Any other item has to be a field of set 2, or it is passed over.
      if (item.starts_with('[') && ends_with(item, "]")) {
        context_.host.wait_message("正在对比"_gbk + item);
        compare_pair("***共有元素记录的比较扩展字段值:"_gbk + item, item, item);
      } else if (matched_->b.has_field(item)) {
        compare_pair("***共有元素记录的比较字段值:"_gbk + item, item, item);
      }
    }
    context_.host.wait_message("");
  }

  Engine& engine_;
  Context& context_;
  const ComparisonSettings& settings_;
  DistinctKeys known_keys_;
  // Declared before matched_, which is built from these sets and is therefore destroyed first.
  std::array<std::optional<ComparedSet>, 2> sets_;
  std::optional<MatchedSets> matched_;
  std::string text_;
};

}  // namespace

std::string comparison_report(Engine& engine, const ComparisonSettings& settings, const ComparedTables& tables,
                              const std::vector<std::string>& chosen_items) {
  return ComparisonReport(engine, settings).write(tables, chosen_items);
}

}  // namespace quarn
