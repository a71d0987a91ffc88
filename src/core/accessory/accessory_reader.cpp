/*
 * Turns the stored bytes back into an Accessory. An Input takes bytes off the front and remembers
 * when there were too few; AccessoryReader leads one through the sections in their stored order.
 * Nothing marks where a section begins, so each must be consumed exactly for the next to be found.
 * The reading stops at the first list that is missing, cut short or has a count of 0, and keeps
 * what came before. When the string begins with a table's end mark, loadformula may read it a
 * second time without that byte.
 */
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "core/accessory/accessory_format.h"
#include "core/accessory/accessory_marks.h"
#include "core/text/length_prefix.h"
#include "platform/files/little_endian.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "platform/value/decimal.h"

namespace quarn {
namespace {

using namespace accessory_marks;

constexpr char kTableEndMark = '\x1A';

// The clamp comes before the cast: ten digits such as 9999999999 give 999999999, which fits an
// int.
int number_in(std::string_view text) {
  constexpr std::int64_t kLimit = 999'999'999;
  return static_cast<int>(std::clamp(Decimal::parse_prefix(text).to_int(), -kLimit, kLimit));
}

int positive_or(int number, int fallback) { return number > 0 ? number : fallback; }

// Only the first mark divides the text; later ones stay in the second part. Without a mark the
// whole text is the first part.
std::pair<std::string_view, std::string_view> split_at(std::string_view text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == kNotFound) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

// Takes bytes off the front, and notes when there were too few.
class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes) {}

  std::string_view rest() const { return rest_; }
  // A rest of nothing but blanks counts as the end.
  bool remains() const { return !is_blank(rest_); }
  bool cut_short() const { return cut_short_; }
  bool at_end_mark() const { return rest_ == kEndMark || rest_ == kEndMarkWithoutRecursion; }

  // Asking for too much is noted, not refused. The note is never taken back, so a caller can read
  // several fields and check cut_short() once afterwards.
  std::string_view take(std::size_t count) {
    if (count > rest_.size()) cut_short_ = true;
    return fxxsread(rest_, count);
  }
  // Consumes nothing when the mark is absent. The emptiness test merely turns the byte taken into
  // true.
  bool take_mark(char mark) { return rest_.starts_with(mark) && !take(1).empty(); }
  std::size_t length() { return lenchr(take(2)); }
  std::string_view text() { return take(length()); }
  int fixed_number(std::size_t width = kNumberWidth) { return number_in(take(width)); }
  void read(std::string& setting) { setting = text(); }
  void read(int& setting) { setting = number_in(text()); }
  void skip_texts(int count) {
    for (int i = 0; i < count; ++i) text();
  }

 private:
  std::string_view rest_;
  bool cut_short_ = false;
};

// The first byte holds two numbers: 19 is 2 * 8 + 3, which gives the period Daily and the trigger
// CurrentRecordIf.
void read_row(Input& input, FormulaGroup& group) {
  const auto code = static_cast<int>(from_little_endian(input.take(1)));
  group.trigger = static_cast<FormulaTrigger>(code % kPeriodFactor);
  group.period = static_cast<RunPeriod>(code / kPeriodFactor);
  // The mark is taken before the stamp and decides its width, 19 bytes or 8. A stamp of blanks
  // becomes empty, which means never run.
  group.last_run = trim_right(input.take(input.take_mark(kLongStamp) ? kLongStampSize : kShortStampSize));
  // The three lengths stand together ahead of the three texts, so all of them must be taken before
  // the first text.
  const std::size_t items_size = input.length();
  const std::size_t key_pair_size = input.length();
  const std::size_t triggers_size = input.length();
  group.items = input.take(items_size);
  group.key_pair = input.take(key_pair_size);
  // The third text holds the trigger fields and, behind a zero byte, the remark.
  std::tie(group.trigger_fields, group.remark) = split_at(input.take(triggers_size), kBeforeRemark);
}

void read_row(Input& input, SavedCondition& saved) {
  input.read(saved.condition);
  std::tie(saved.note, saved.trigger_fields) = split_at(input.text(), kBeforeTriggerFields);
  // The flags are base-3 digits: 10 is 1 + 0 * 3 + 1 * 9, which sets check_on_close and
  // warn_on_input. A digit of 2 also counts as set.
  int flags = number_in(input.text());
  for (const auto flag : kConditionFlags) {
    saved.*flag = flags % kConditionFlagBase != 0;
    flags /= kConditionFlagBase;
  }
  input.read(saved.key_pair);
}

void read_row(Input& input, SavedRelation& relation) {
  input.read(relation.own_key);
  input.read(relation.related);
  input.read(relation.related_key);
  relation.open_with_table = number_in(input.text()) != 0;
}

// A group is dropped only when all its fields are fresh. A condition without its text, or a
// relation without its target, is dropped whatever else it holds.
bool is_placeholder(const FormulaGroup& group) { return group == FormulaGroup{}; }
bool is_placeholder(const SavedCondition& saved) { return is_blank(saved.condition); }
bool is_placeholder(const SavedRelation& relation) { return is_blank(relation.related); }

// The mark between two queries is also the first byte of a following text of length 2, 258 and so on. This is the
// number of queries after which the remaining texts end exactly at the end mark, if there is such a number.
std::optional<std::size_t> fitting_query_count(Input input) {
  std::optional<std::size_t> fitting;
  std::size_t count = 0;
  do {
    input.skip_texts(kQuerySettingCount);
    ++count;
    // Looks past the remaining texts on a copy, while input stays where a further query might
    // begin.
    Input after = input;
    after.skip_texts(kTextsAfterQueries);
    // A later fit replaces an earlier one, so the highest fitting count wins. The loop ends on any
    // bytes, since each further round has used up at least a mark.
    if (after.at_end_mark()) fitting = count;
  } while (input.take_mark(kAnotherQuery));
  return fitting;
}

// The row height comes first, then a width behind each mark: 20, 80 and 0 give a height of 20, a
// column of 80 and a hidden one. front() relies on split returning a piece even for an empty text.
void read_grid(std::string_view text, EditorLayout& layout) {
  const std::vector<std::string_view> numbers = split(text, kBeforeColumnWidth);
  layout.row_height = std::max(0, number_in(numbers.front()));
  for (const std::string_view width : std::span(numbers).subspan(1)) {
    layout.column_widths.push_back(std::max(0, number_in(width)));
  }
}

// Initializers in braces are evaluated in the order written, so the order of these fields is the
// order of the stored numbers, ten bytes each. The same holds for the frame and the split below.
EditorLayout::Window window_in(Input numbers) {
  return {.width = positive_or(numbers.fixed_number(), 100),
          .height = positive_or(numbers.fixed_number(), 100),
          .tree_width = positive_or(numbers.fixed_number(), 30)};
}

// Keeps a corner of the frame inside the window.
EditorLayout::NoteFrame note_frame_in(Input numbers, const std::optional<EditorLayout::Window>& window) {
  constexpr int kAnywhere = std::numeric_limits<int>::max();
  // In a window 400 wide, a left of 900 becomes 390. The limit of 0 is applied last, so a window
  // narrower than 10 still gives 0 and not a negative place. Without a stored window there is no
  // upper limit.
  return {.left = std::max(0, std::min(numbers.fixed_number(), window ? window->width - 10 : kAnywhere)),
          .width = positive_or(numbers.fixed_number(), 20),
          .top = std::max(0, std::min(numbers.fixed_number(), window ? window->height - 20 : kAnywhere)),
          .height = positive_or(numbers.fixed_number(), 10)};
}

// The position takes ten bytes, the view and the pane a single digit each.
EditorLayout::Split split_in(Input numbers) {
  return {.position = numbers.fixed_number(), .view = numbers.fixed_number(1), .active_pane = numbers.fixed_number(1)};
}

EditOptions options_in(Input input) {
  EditOptions options;
  options.bits = from_little_endian(input.take(kOptionBytes));
  input.take(kBeforeOptionLists.size());
  // Has to be asked before the lengths are taken: it is their presence that shows the lists were
  // stored, even if both are empty.
  options.lists_stored = input.remains();
  // The inner take reads the eight-byte length first, and the outer one then takes that many
  // bytes.
  options.exclusion_list = input.take(from_little_endian(input.take(kOptionListLengthSize)));
  options.auto_open_list = input.take(from_little_endian(input.take(kOptionListLengthSize)));
  return options;
}

// All the reading happens in the constructor; the public methods only report its outcome.
class AccessoryReader {
 public:
  explicit AccessoryReader(std::string_view bytes) : input_(bytes) {
    // The order of the operands is the stored order, and the first one that fails keeps the later
    // ones from running, so their settings stay fresh.
    const bool lists_complete =
        read_list(accessory_.efx, "不能正常导出公式等信息,将其写入备注附加说明中"_gbk) && read_input_settings() &&
        read_list(accessory_.econdix, "不能正常导出条件等信息,将其写入备注附加说明中"_gbk) &&
        read_list(accessory_.relationdbf, "不能正常导出关系数据表（记录集)等信息,将其写入备注附加说明中"_gbk) &&
        read_queries();
    if (!lists_complete) return;
    read_view_settings();
    read_window_settings();
    // A copied row would repeat the very fields that must not repeat, so the ban on duplicates
    // switches copying off.
    if (!is_blank(accessory_.expofduplicatewheninput)) accessory_.copyfromlastrec = false;
  }

  bool ended_exactly() const { return input_.at_end_mark(); }
  LoadedAccessory result() const { return {accessory_, problem_}; }

 private:
  // Empty for a section that the string does not reach.
  std::string_view next_text() { return input_.remains() ? input_.text() : std::string_view(); }

  // The note is trimmed before the unread bytes are added, but those bytes are kept as they were.
  void give_up(std::string_view unread, const std::string& problem) {
    accessory_.note = std::string(trim(accessory_.note)).append(unread);
    problem_ = problem;
  }

  // Each of these three tells whether the reading can go on.
  template <typename Item>
  bool read_list(std::vector<Item>& list, const std::string& problem) {
    if (!input_.remains()) return false;
    // Kept from before the count, so that on failure the note receives the whole section,
    // including rows already read.
    const std::string_view section = input_.rest();
    const std::size_t count = input_.length();
    // Rows are gathered apart, so the setting stays empty if the section is cut short. The loop
    // also stops at the first shortage, so a count far too high costs only one incomplete row.
    std::vector<Item> items;
    while (items.size() < count && !input_.cut_short()) read_row(input_, items.emplace_back());
    if (input_.cut_short()) {
      give_up(section, problem);
      return false;
    }
    std::erase_if(items, [](const Item& item) { return is_placeholder(item); });
    list = std::move(items);
    // The stored count decides, not what is left: a single blank row leaves the list empty and the
    // reading goes on.
    return count > 0;
  }

  bool read_input_settings() {
    accessory_.note = next_text();
    accessory_.editfromdbf = next_text();
    // Without this check a string that ends here would switch enterthenright off, although it is
    // on when fresh.
    if (!input_.remains()) return false;
    accessory_.enterthenright = input_.take(1) == "\x01";
    accessory_.copyfromlastrec = input_.take(1) == "\x01";
    accessory_.misslestr = next_text();
    return true;
  }

  bool read_queries() {
    if (!input_.remains()) return false;
    const std::string_view section = input_.rest();
    // Found on a copy of the input; the queries themselves are read below.
    const std::optional<std::size_t> count = fitting_query_count(input_);
    std::vector<QuerySettings>& queries = accessory_.cxvar;
    // When the count is known, the loop stops there and leaves a following mark byte to the next
    // text, as part of its length. When no count fits, the comparison always holds and the marks
    // alone decide.
    do {
      for_each_query_setting(queries.emplace_back(), [this](auto& setting) { input_.read(setting); });
    } while (queries.size() != count && input_.take_mark(kAnotherQuery));

    if (input_.cut_short()) {
      // The last query is incomplete. It stays in the list with this field emptied, while the
      // whole section goes to the note.
      queries.back().cx_btm.clear();
      give_up(section, "不能正常导出查询输出信息,将其写入备注附加说明中"_gbk);
    }
    // A single query with only fresh values is the blank row of an empty list.
    if (queries == std::vector<QuerySettings>(1)) queries.clear();
    return !input_.cut_short();
  }

  void read_view_settings() {
    // This text has an Input of its own, so that the optional mark can be taken off and the rest
    // used as the grouping list.
    Input tree(next_text());
    accessory_.tree_shown = tree.take_mark(kTreeShown);
    accessory_.treeviewexpression = tree.rest();
    accessory_.fieldexplistsumtalk = next_text();
    accessory_.fieldexplistcreatetotaltable = next_text();
    read_grid(next_text(), accessory_.layout);
    // An absent size stays 0, which means not stored; one that is present but not positive becomes
    // 12.
    if (const std::string_view size = next_text(); !size.empty()) {
      accessory_.layout.font_size = positive_or(number_in(size), 12);
    }
    // One letter for each flag: TFT sets the first and the third. A text that is too short leaves
    // the missing flags off, and does not mark the main input as cut short.
    Input flags(next_text());
    accessory_.preventtriggedinputbasic = flags.take(1) == "T";
    accessory_.onlyonethennotlist = flags.take(1) == "T";
    accessory_.autodownarrowafterinput = flags.rest().ends_with('T');
    accessory_.sortexpression = next_text();
    accessory_.treeviewexpothers = next_text();
    accessory_.expofduplicatewheninput = next_text();
  }

  void read_window_settings() {
    EditorLayout& layout = accessory_.layout;
    // The window must be read before the note frame, whose corner is limited by it.
    if (const Input numbers(next_text()); numbers.remains()) layout.window = window_in(numbers);
    // The first byte is a flag of its own; options_in gets a copy of what follows it.
    Input options(next_text());
    accessory_.recordisjustadded = options.take(1) == "1";
    accessory_.options = options_in(options);
    if (const Input numbers(next_text()); numbers.remains()) layout.note_frame = note_frame_in(numbers, layout.window);
    if (const Input numbers(next_text()); numbers.remains()) layout.split = split_in(numbers);
    accessory_.jljappend = next_text();
    accessory_.writeprotectfields = next_text();
  }

  Input input_;
  Accessory accessory_;
  std::string problem_;
};

}  // namespace

LoadedAccessory loadformula(std::string_view bytes) {
  // A string that was kept behind a table's records begins with their end mark, but so does a count of 26 groups.
  const AccessoryReader whole(bytes);
  // Ending exactly at the end mark proves that the first byte belonged to the count, so that
  // reading is kept. Otherwise the byte is dropped and a new reader starts afresh, with nothing
  // left over from the first attempt.
  if (whole.ended_exactly() || !bytes.starts_with(kTableEndMark)) return whole.result();
  return AccessoryReader(bytes.substr(1)).result();
}

}  // namespace quarn
