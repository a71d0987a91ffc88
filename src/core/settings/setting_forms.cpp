/*
 * Converts typed settings to the values and arrays of the language and back, as pairs of overloads
 * chosen by the setting's type. Single values are read through single(), so an array is accepted
 * there too. Lists are laid out row after row in one flat array, which add_row() builds and
 * rows_in() cuts up again, so both directions of a pair must agree on the number and order of
 * columns. Several readers also accept blank filler rows, older layouts or no rows at all.
 */
#include "core/settings/setting_forms.h"

#include <fmt/format.h>

#include <span>

#include "platform/text/chars.h"

namespace quarn {
namespace {

constexpr char kMaximizedMark = '\x01';
constexpr std::size_t kPlacementFieldWidth = 10;
constexpr std::size_t kTaskTitleWidth = 40;

using Cells = std::span<const Value>;

// As in the language, an array used as a value is its first element.
Value single(const Variable& content) {
  if (const Value* value = std::get_if<Value>(&content)) return *value;
  const Array& array = std::get<Array>(content);
  return array.elements.empty() ? Value() : array.elements.front();
}

// The whole rows of an array whose elements are laid out in that many columns; none of a single value.
std::vector<Cells> rows_in(const Variable& content, std::size_t columns) {
  // The rows are views into content, which must outlive them. Elements left over at the end are
  // dropped: 7 elements in 3 columns give two rows, and the seventh is ignored.
  std::vector<Cells> rows;
  const Array* array = std::get_if<Array>(&content);
  for (std::size_t at = 0; array && at + columns <= array->elements.size(); at += columns) {
    rows.push_back(Cells(array->elements).subspan(at, columns));
  }
  return rows;
}

void add_row(Array& array, std::initializer_list<Value> cells) {
  // The column count is set along with the rows, so an array that gets no row keeps its default
  // count.
  array.columns = cells.size();
  array.elements.insert(array.elements.end(), cells);
}

std::string text_in(const Value& cell) { return cell.is_text() ? cell.text() : ""; }

// Older files hold a plain date, or a text that may go on with "-" and a second time.
DateTime time_in(const Value& cell) {
  if (cell.is_date_time()) return cell.date_time();
  if (cell.is_date()) return DateTime(cell.date());
  return DateTime::parse(split(text_in(cell), "-").front());
}

int whole_number_in(std::string_view text) { return static_cast<int>(Decimal::parse_prefix(text).to_int()); }

}  // namespace

Variable to_variable(const std::string& text) { return Value(text); }
void from_variable(const Variable& content, std::string& text) { text = single(content).text(); }

Variable to_variable(int number) { return Value(number); }
void from_variable(const Variable& content, int& number) {
  number = static_cast<int>(single(content).number().to_int());
}

Variable to_variable(bool logical) { return Value(logical); }
void from_variable(const Variable& content, bool& logical) { logical = single(content).logical(); }

Variable to_variable(const Path& file) { return Value(file.text()); }
void from_variable(const Variable& content, Path& file) { file = Path::from_text(single(content).text()); }

Variable to_variable(AsFolder folder) {
  const std::string text = folder.path.text();
  // An empty folder stays empty, since a lone slash would name the root.
  return Value(text.empty() || text.ends_with('/') ? text : text + "/");
}

void from_variable(const Variable& content, AsFolder folder) {
  // Final slashes are stripped so that the stored path doesn't depend on how the folder was
  // spelled: "/data//" becomes "/data". The size check leaves "/" itself whole.
  std::string native = Path::from_text(single(content).text()).native();
  while (native.size() > 1 && native.ends_with('/')) native.pop_back();
  folder.path = Path::from_native(std::move(native));
}

Variable to_variable(AsDigits width) { return Value(width.number == 0 ? "" : std::to_string(width.number)); }
void from_variable(const Variable& content, AsDigits width) { width.number = whole_number_in(single(content).text()); }

Variable to_variable(const WindowPlacement& placement) {
  // A width of 0 stands for no placement and is written as an empty text, which reads back as
  // maximized.
  if (placement.width == 0) return Value("");
  // The order is left, width, top, height, each in a field of ten characters. The maximized mark
  // follows as character 41, behind the four fields, so it doesn't disturb the numbers.
  std::string text = fmt::format("{0:{4}}{1:{4}}{2:{4}}{3:{4}}", placement.left, placement.width, placement.top,
                                 placement.height, kPlacementFieldWidth);
  if (placement.maximized) text += kMaximizedMark;
  return Value(text);
}

void from_variable(const Variable& content, WindowPlacement& placement) {
  const std::string text = single(content).text();
  const auto field = [&](std::size_t index) {
    // substr() throws when it starts beyond the end, so the start is clamped. In a text of 25
    // characters the fourth field would start at 30; it starts at 25 instead and is empty.
    return whole_number_in(text.substr(std::min(text.size(), index * kPlacementFieldWidth), kPlacementFieldWidth));
  };
  placement = {field(0), field(1), field(2), field(3), text.empty() || text.ends_with(kMaximizedMark)};
}

// A row is the entry's position, its text and its prompt.
Variable to_variable(const History& history) {
  Array array;
  std::size_t position = 0;
  // The list is padded to kCapacity rows. With 2 entries, position stands at 2 after this loop,
  // and the next one adds 21 rows numbered 24, a position beyond the capacity that tells the
  // reader they are unused.
  for (const std::string& entry : history.entries()) add_row(array, {++position, entry, leftc120s(entry)});
  while (position++ < History::kCapacity) add_row(array, {History::kCapacity + 1, "", ""});
  return array;
}

void from_variable(const Variable& content, History& history) {
  std::vector<std::string> entries;
  for (const Cells row : rows_in(content, 3)) {
    const bool in_use = row[0].is_number() && row[0].number() <= Decimal(History::kCapacity);
    // The first unused or empty row ends the list; rows behind it are not read.
    if (!in_use || text_in(row[1]).empty()) break;
    entries.push_back(row[1].text());
  }
  history = {};
  // add() puts each entry on top, so they go in from the last to the first: a, b, c are added as
  // c, b, a and leave a on top. Of entries that count as equal, the uppermost row wins.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) history.add(*entry);
}

Variable to_variable(const std::vector<std::string>& texts) {
  // A single value has no rows for rows_in(), so this text reads back as an empty list.
  if (texts.empty()) return Value("");
  return Array{{texts.begin(), texts.end()}};
}

void from_variable(const Variable& content, std::vector<std::string>& texts) {
  texts.clear();
  for (const Cells row : rows_in(content, 1)) {
    if (!text_in(row[0]).empty()) texts.push_back(row[0].text());
  }
}

Variable to_variable(const std::vector<OpenedFile>& files) {
  Array array;
  for (const OpenedFile& file : files) add_row(array, {file.path.text(), file.opened.text()});
  // Blank rows fill the array up to kMaxOpenedFiles; the reader skips them by their empty path.
  for (std::size_t row = files.size(); row < kMaxOpenedFiles; ++row) add_row(array, {"", ""});
  return array;
}

void from_variable(const Variable& content, std::vector<OpenedFile>& files) {
  files.clear();
  for (const Cells row : rows_in(content, 2)) {
    if (!text_in(row[0]).empty()) files.push_back({Path::from_text(row[0].text()), time_in(row[1])});
  }
}

Variable to_variable(const std::vector<BackupProject>& projects) {
  Array array;
  for (const auto& [name, content, start_time, archives] : projects) {
    add_row(array, {name, content, start_time, archives});
  }
  return array;
}

void from_variable(const Variable& content, std::vector<BackupProject>& projects) {
  projects.clear();
  for (const Cells row : rows_in(content, 4)) {
    projects.push_back({text_in(row[0]), text_in(row[1]), time_in(row[2]), text_in(row[3])});
  }
  // Without a single whole row the list falls back to the one a new InstallationSettings starts
  // with.
  if (projects.empty()) projects = InstallationSettings().jb_bkf;
}

Variable to_variable(const std::vector<Task>& tasks) {
  Array array;
  for (const Task& task : tasks) add_row(array, {task.due, task.title, task.repeat, task.text});
  return array;
}

// Older files have three columns, with the whole text in the second.
void from_variable(const Variable& content, std::vector<Task>& tasks) {
  const Array* array = std::get_if<Array>(&content);
  const bool older = array && array->columns == 3;
  tasks.clear();
  for (const Cells row : rows_in(content, older ? 3 : 4)) {
    // In the older layout the second column is the whole text, so the title is its beginning and
    // the text is taken from the same cell. Date and repeat stand in the same columns in both
    // layouts.
    const std::string title(cut(text_in(row[1]), kTaskTitleWidth));
    tasks.push_back({time_in(row[0]), title, row[2], text_in(row[older ? 1 : 3])});
  }
  // The list holds at least one task after reading, a default one if need be.
  if (tasks.empty()) tasks.emplace_back();
}

Variable to_variable(const std::vector<TableTemplate>& templates) {
  // An empty list is written as false, which has no rows and so reads back as empty.
  if (templates.empty()) return Value(false);
  Array array;
  for (const auto& [name, definition] : templates) add_row(array, {name, definition});
  return array;
}

void from_variable(const Variable& content, std::vector<TableTemplate>& templates) {
  templates.clear();
  for (const Cells row : rows_in(content, 2)) templates.push_back({text_in(row[0]), text_in(row[1])});
}

}  // namespace quarn
