#include "core/pack/pack_functions.h"

#include <algorithm>

#include "core/host.h"
#include "core/pack/archive_restore.h"
#include "core/pack/archive_writer.h"
#include "core/pack/definitions_container.h"
#include "core/pack/pack_log.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr unsigned kBase = 255;
// Before a target: no index, or exactly this file. Before a list: it names a file-list table.
constexpr char kVariantMark = '\1';
// After a folder: the position in each stored path from which it is kept.
constexpr char kPositionMark = '\2';
constexpr int kExportListMode = 2;

bool take_variant_mark(std::string_view& text) {
  const bool marked = text.starts_with(kVariantMark);
  if (marked) text.remove_prefix(1);
  return marked;
}

std::vector<std::size_t> parse_selection(std::string_view text) {
  std::vector<std::size_t> numbers;
  for (const std::string_view digits : split(text, "\xFF")) {
    if (!digits.empty()) numbers.push_back(val0_254(digits));
  }
  return numbers;
}

RestoreTarget parse_target(std::string_view text) {
  if (take_variant_mark(text)) return {.file = Path::from_text(text)};
  const std::size_t mark = std::min(text.find(kPositionMark), text.size());
  const std::int64_t position = Decimal::parse_prefix(text.substr(std::min(mark + 1, text.size()))).to_int();
  return {.folder = Path::from_text(text.substr(0, mark)),
          .dropped = static_cast<std::size_t>(std::max<std::int64_t>(position, 1) - 1)};
}

// What a caller that counts the members sees: the run stops once the variable breakbackupflag is true or Escape is
// pressed, and the finished archive is announced in the log.
ArchiveProgress counted_progress(Context& context) {
  return [&context](const ArchiveStep&) {
    const std::optional<Variable> flag = context.interpreter.variable("breakbackupflag");
    const Value* value = flag ? std::get_if<Value>(&*flag) : nullptr;
    return !(value && value->is_logical() && value->logical()) && !context.host.poll_escape();
  };
}

bool pack_by_name(Context& context, const CurrentDefinitions& definitions, std::string_view target,
                  std::string_view list, bool counted) {
  PackOptions options{.with_index = !take_variant_mark(target)};
  if (counted) options.progress = counted_progress(context);
  const Path path = Path::from_text(target);
  if (list.empty()) return definitions.save(path);
  ArchiveList members;
  try {
    members = take_variant_mark(list) ? ArchiveList::of_file_list(context.tables.read(context.tables.locate(list)))
                                      : ArchiveList{zero_ended_names(list)};
  } catch (const Error&) {
    log_container_not_written(context, path);
    return false;
  }
  return packfztjjlj(context, path, std::move(members), options).outcome == ArchiveOutcome::Finished;
}

bool unpack_by_name(Context& context, const CurrentDefinitions& definitions, std::string_view source,
                    std::string_view target, int mode) {
  const std::size_t selection = source.find('\0');
  const Path path = Path::from_text(source.substr(0, selection));
  if (mode == 0) return unpack_stored_definitions(context, path, target) && (!target.empty() || definitions.load(path));
  if (mode == kExportListMode) {
    const std::optional<ArchiveList> list = list_archive(context, path);
    if (list && list->file_list) context.tables.write(context.tables.locate(target), *list->file_list);
    return false;  // also on success: callers look for the table
  }
  RestoreOptions options{.target = parse_target(target)};
  if (selection != kNotFound) options.selection = parse_selection(source.substr(selection + 1));
  return unpackfztjjlj(context, path, options).outcome == ArchiveOutcome::Finished;
}

}  // namespace

std::string str0_254(std::uint64_t number) {
  std::string digits;
  for (; number > 0; number /= kBase) digits += static_cast<char>(number % kBase);
  return digits;
}

std::uint64_t val0_254(std::string_view digits) {
  std::uint64_t number = 0;
  for (std::size_t at = digits.size(); at-- > 0;) number = number * kBase + static_cast<unsigned char>(digits[at]);
  return number;
}

void add_container_functions(Registry& functions, Context& context, const CurrentDefinitions& definitions) {
  using Text = std::optional<std::string>;
  // The labels that a window passes for the progress are no values here.
  const auto pack = [&context, definitions](std::string_view target, Text list, std::optional<std::int64_t> count) {
    return pack_by_name(context, definitions, target, list.value_or(""), count.has_value());
  };
  const auto unpack = [&context, definitions](std::string_view source, Text target, std::optional<int> mode) {
    return unpack_by_name(context, definitions, source, target.value_or(""), mode.value_or(0));
  };
  functions.add("packfztjjlj", pack).with_side_effects();
  functions.add("unpackfztjjlj", unpack).with_side_effects();
}

void add_pack_functions(Registry& functions, Context& context) {
  const auto next_name = [&context](std::string_view path) {
    return nextfilename(context.files, Path::from_text(path)).text();
  };
  functions.add("nextfilename", next_name).varying();
  functions.add("str0_254", [](std::int64_t number) { return str0_254(std::max<std::int64_t>(number, 0)); });
  functions.add("val0_254", [](std::string_view digits) { return val0_254(digits); });
}

}  // namespace quarn
