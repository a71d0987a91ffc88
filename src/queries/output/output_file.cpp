/*
 * Splits an output name into a path and a suffix from the ">" on, and writes a table, a workbook
 * or a text there. The extension gives the kind, but calling the matching write method is left to
 * the caller. Each write first refuses a file in use; the suffix then goes along to the workbook
 * export or makes a text grow at its end, and accessory_ goes along with a table.
 */
#include "queries/output/output_file.h"

#include "core/tables/listing.h"
#include "core/tables/open_editors.h"
#include "core/tables/table_files.h"
#include "core/tables/temp_names.h"
#include "core/workbook_export.h"
#include "engine/failure.h"
#include "platform/files/file_error.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::string_view kEndMarkAlone = "\x1A";

// A sheet target is looked for first. Otherwise only a final ".txt>" counts, of which just the ">"
// is suffix: "a.txt>" gives 5, while "a.txt" gives its full size and so an empty suffix.
std::size_t suffix_start(std::string_view name) {
  if (const std::size_t target = sheet_target_start(name); target != name.size()) return target;
  return ends_with(name, ".txt>", Case::Ignore) ? name.size() - 1 : name.size();
}

// The extension is added as the caller spells it.
Path with_default_extension(const Path& named, std::string_view extension) {
  const Path added = named.with_default_extension(extension);
  return added == named || !added.has_extension(extension) ? added : named.with_extension(extension);
}

}  // namespace

bool names_screen(std::string_view name) { return equal_ignoring_case(trim(name), "<S>"); }

// The prefix replaces the first character of the temporary name. It has to begin with "~", as the
// default does, for is_screen_output to recognise the file.
std::string screen_file_name(Context& context, std::string_view prefix) {
  const std::string stem = Path::from_text(lssjk2015(context, TempName::Unregistered)).stem();
  return std::string(prefix) + stem.substr(1) + ".TXT";
}

bool is_screen_output(const Path& file) { return file.name().starts_with('~'); }

std::string shown_on_screen() { return "已输出至屏幕"_gbk; }

std::string not_shown_on_screen() { return "未能输出至屏幕"_gbk; }

// suffix_ copies the tail before the name is shortened by that size, so the path is made without
// it.
OutputFile::OutputFile(Context& context, std::string_view name, std::string_view default_extension)
    : context_(&context), suffix_(name.substr(suffix_start(name))) {
  name.remove_suffix(suffix_.size());
  const Path named = Path::from_text(name);
  file_ = context.files.locate(default_extension.empty() ? named : with_default_extension(named, default_extension));
}

OutputFile::OutputFile(Context& context, const Path& file) : context_(&context), file_(context.files.locate(file)) {}

// A text that is appended to does not count, even if its name begins with "~"; told() then gives
// its name.
bool OutputFile::goes_to_screen() const {
  return kind() == OutputKind::Text && !appends() && is_screen_output(file_);
}

std::string OutputFile::told(std::string_view words) const {
  return goes_to_screen() ? shown_on_screen() : std::string(words) + name();
}

std::optional<OutputKind> OutputFile::kind() const {
  if (file_.has_extension("dbf")) return OutputKind::Table;
  if (file_.has_extension("txt")) return OutputKind::Text;
  // Only the beginning is compared, so xlsx is a workbook as well.
  if (begins_with(file_.extension(), "xls", Case::Ignore)) return OutputKind::Workbook;
  return std::nullopt;
}

bool OutputFile::exists() const { return context_->tables.in_memory(file_) || file_exists(context_->files, file_); }

bool OutputFile::in_use() const {
  // An editor that shows a table read-only holds no lock on it.
  if (context_->editors && context_->editors->editor_of(file_)) return true;
  // Another program's window lets the file be read, but not replaced.
  return exists() && !context_->locks.available(file_, Access::Exclusive);
}

// Has to be called before the table is written, while the old one can still be read. If there is
// no such file, or its information is empty or a lone end mark, accessory_ keeps what it had.
void OutputFile::carry_accessory() {
  if (!exists()) return;
  std::string accessory = fhreadaccessory(*context_, TableStore::name_of(file_));
  if (!accessory.empty() && accessory != kEndMarkAlone) accessory_ = std::move(accessory);
}

OutputKind OutputFile::write_table(const Table& table, TableVersion version) const {
  refuse_when_in_use();
  context_->tables.write(file_, table, {.version = version, .accessory = accessory_});
  return OutputKind::Table;
}

OutputKind OutputFile::write_workbook(const Table& table, std::vector<std::string> headers) const {
  refuse_when_in_use();
  const WorkbookOptions options{.headers = std::move(headers), .offer_to_open = offer_to_open_};
  // The export tells of failure by returning false, which becomes Failed here so that callers see
  // all failures as exceptions.
  if (!copydbftoxls(*context_, TableStore::name_of(file_) + suffix_, table, options)) throw Failed();
  return OutputKind::Workbook;
}

OutputKind OutputFile::write_text(std::string_view text) const {
  refuse_when_in_use();
  write_listing_file(*context_, file_, appends() ? ListingFile::Append : ListingFile::Create, text);
  return OutputKind::Text;
}

void OutputFile::refuse_when_in_use() const {
  if (in_use()) throw file_error(ErrorCode::FileInUse, file_);
}

}  // namespace quarn
