/*
 * Saves the settings of a query or a comparison as one named array and reads them back, the
 * array's name telling which of the two it is. Elements are known only by their place, so reading
 * and writing walk the settings in the same order, through for_each_query_setting or
 * for_each_plain_setting. Trailing blanks of texts are dropped both ways.
 */
#include "queries/query_file.h"

#include <algorithm>
#include <limits>

#include "platform/files/file_error.h"
#include "platform/files/file_operations.h"
#include "platform/files/named_values.h"
#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr std::string_view kQueryArray = "CX_VAR";
constexpr std::string_view kComparisonArray = "DX_VAR";
// Between the report file and the filter, which share an element.
constexpr char kFilterMark = '\x01';

int whole_number(const Decimal& number) {
  // -3 becomes 0, and a number beyond the range of int becomes the largest int, which makes the
  // cast exact.
  return static_cast<int>(std::clamp<std::int64_t>(number.to_int(), 0, std::numeric_limits<int>::max()));
}

// An element of the wrong type counts as empty.
void take(const Value& element, std::string& text) { text = element.is_text() ? trim_right(element.text()) : ""; }
void take(const Value& element, int& number) { number = element.is_number() ? whole_number(element.number()) : 0; }

Value element_of(const std::string& text) { return trim_right(text); }
Value element_of(int number) { return number; }

// The settings that are an element each, in the order of the file.
template <typename Comparison, typename Visit>
void for_each_plain_setting(Comparison& settings, Visit visit) {
  // The order of this list is the file format: moving a setting would make saved files load into
  // the wrong ones. Writing passes const settings and reading changeable ones, hence the template.
  auto& first = settings.sets[0];
  auto& second = settings.sets[1];
  for (auto* text :
       {&settings.title, &first.record_set, &first.output_list, &second.record_set, &second.output_list, &first.key,
        &first.values, &second.key, &second.values, &settings.comparison, &first.name, &second.name}) {
    visit(*text);
  }
}

Array array_of(const QuerySettings& query) {
  Array array;
  for_each_query_setting(query, [&](const auto& setting) { array.elements.push_back(element_of(setting)); });
  return array;
}

Array array_of(const ComparisonSettings& settings) {
  Array array;
  for_each_plain_setting(settings, [&](const std::string& text) { array.elements.push_back(element_of(text)); });
  // The mark is written even when the filter is empty. The report file is trimmed here because
  // element_of only trims the end of the joined text.
  array.elements.push_back(element_of(std::string(trim_right(settings.report_file)) + kFilterMark + settings.filter));
  std::vector<std::string> numbers;
  // Positions count from 0 in memory and from 1 in the file: 0 and 2 are saved as "1,3".
  for (const int position : settings.chosen_items) numbers.push_back(std::to_string(position + 1));
  array.elements.emplace_back(join(numbers, ","));
  return array;
}

QuerySettings query_of(const Array& array) {
  QuerySettings query;
  auto element = array.elements.begin();
  for_each_query_setting(query, [&](auto& setting) { take(*element++, setting); });
  return query;
}

ComparisonSettings comparison_of(const Array& array) {
  ComparisonSettings settings;
  auto element = array.elements.begin();
  for_each_plain_setting(settings, [&](std::string& text) { take(*element++, text); });
  take(*element++, settings.report_file);
  if (const std::size_t mark = settings.report_file.find(kFilterMark); mark != kNotFound) {
    // The filter has to be taken out before report_file is cut at the mark. Without a mark the
    // whole element is the report file and the filter stays empty.
    settings.filter = settings.report_file.substr(mark + 1);
    settings.report_file = trim_right(settings.report_file.substr(0, mark));
  }
  std::string numbers;
  take(*element, numbers);
  for (const std::string_view text : split(numbers, ",")) {
    // Zero, which negative numbers also become, is passed over: "3,0,5" gives the positions 2 and
    // 4.
    if (const int number = whole_number(Decimal::parse_prefix(text))) settings.chosen_items.push_back(number - 1);
  }
  return settings;
}

Array stored_array(FileSystem& files, const Path& file, std::string_view name) {
  const NamedValues values = load_named_values(files, file);
  const Array* array = values.find_array(name);
  // query_of and comparison_of step through the elements without looking for the end, so the size
  // is tested here first.
  if (!array || std::ssize(array->elements) < kQuerySettingCount) throw file_error(ErrorCode::DamagedFile, file);
  return *array;
}

}  // namespace

std::optional<SavedQuery> read_query_file(FileSystem& files, const Path& file) {
  // Only the head is read at first, so a file that begins otherwise gives nullopt without being
  // loaded. One with a known head but too few elements throws instead.
  const std::string head = read_file_start(files, file, kNamedValueHeadSize);
  if (head == named_array_head(kQueryArray)) return query_of(stored_array(files, file, kQueryArray));
  if (head == named_array_head(kComparisonArray)) return comparison_of(stored_array(files, file, kComparisonArray));
  return std::nullopt;
}

void write_query_file(FileSystem& files, const Path& file, const SavedQuery& query) {
  NamedValues values;
  values.set(std::holds_alternative<QuerySettings>(query) ? kQueryArray : kComparisonArray,
             std::visit([](const auto& settings) { return array_of(settings); }, query));
  save_named_values(files, file, values);
}

}  // namespace quarn
