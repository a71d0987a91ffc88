/*
 * Replaces references to named record sets and conditions in a text by the texts of their
 * definitions. extendcondi0 copies ordinary text to the result and hands each reference to an
 * expand function; expand_definition fills in the actual values and passes the definition's text
 * back to extendcondi0, so nested references end up in the same result. The stack of uses stops
 * cycles with an Error, whereas an unknown name is only reported to the host.
 */
#include "engine/library/expansion.h"

#include <algorithm>
#include <vector>

#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "engine/library/parameters.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A definition may turn up inside itself through an actual value, as in A(A(1)); only a cycle does so this often.
constexpr std::ptrdiff_t kMaxSelfNesting = 12;
// Bounds the whole chain of definitions, whichever they are, and with it the depth of the
// recursion.
constexpr std::size_t kMaxNesting = 500;

class Expander {
 public:
  Expander(DefinitionsLibrary& library, Host& host, const EditorSetTables& editor_tables, bool expands_sets = true)
      : library_(library), host_(host), editor_tables_(editor_tables), expands_sets_(expands_sets) {}

  // Appends the expansion of text to the result.
  void extendcondi0(std::string_view text) {
    SpanScanner scanner(text);
    for (std::size_t at = 0; at < text.size();) {
      // Stays like this when no reference starts here or when its closing bracket is missing; the
      // text is then copied as ordinary characters.
      std::size_t end = kNotFound;
      if (stands_at(text, at, "<<记录集."_gbk)) {
        end = scanner.bracket_end(at, "<<", ">>");
        if (end != kNotFound) {
          if (expands_sets_) {
            expand_set(text.substr(at, end - at));
          } else {
            // Copied in one piece, so conditions inside the brackets are not expanded either.
            result_ += text.substr(at, end - at);
          }
        }
      } else if (stands_at(text, at, "[条件."_gbk)) {
        end = scanner.literal_end(at);
        if (end != kNotFound) expand_condition(text.substr(at, end - at));
      }
      if (end == kNotFound) {
        // Quoted text is copied whole, so a reference inside it stays as it is. Otherwise the scan
        // moves on by a whole character, lest the second byte of one be taken for an opening
        // bracket.
        end = scanner.quoted_end(at);
        if (end == kNotFound) end = at + char_size(text, at);
        result_ += text.substr(at, end - at);
      }
      at = end;
    }
  }

  const std::string& result() const { return result_; }

 private:
  struct Use {
    const void* definition;
    std::string_view reference;
  };

  void expand_set(std::string_view reference) {
    const std::string_view inside = reference.substr(2, reference.size() - 4);
    // The two editor sets are tested before the library is searched, so a definition of the same
    // name is not reached.
    if (inside == visible_records_set_name()) return expand_editor_set(reference, EditorSet::VisibleRecords);
    if (inside == current_record_set_name()) return expand_editor_set(reference, EditorSet::CurrentRecord);

    const auto [name, values] = takenamebeforep(inside.substr("记录集."_gbk.size()));
    NamedSet* set = library_.find_set(name);
    // Nothing takes the place of an unknown set, while an unknown condition leaves a false value
    // behind.
    if (!set) return host_.message("未找到记录集:"_gbk + std::string(reference));
    expand_definition(*set, reference, values, {"<<", ">>"});
  }

  void expand_editor_set(std::string_view reference, EditorSet set) {
    if (!editor_tables_) {
      result_ += reference;
      return;
    }
    const std::optional<std::string> table = editor_tables_(set);
    if (!table) return host_.message("未有当前编缉数据表"_gbk);
    // Looks at the output so far, so everything in front of the reference must already be in the
    // result. The current record gets the single-record mark unless "IN" stands directly before
    // it.
    const bool single = set == EditorSet::CurrentRecord && !ends_with(trim_right(result_), "IN");
    result_ += "<<" + (single ? kSingleRecordMark + *table : *table) + ">>";
  }

  void expand_condition(std::string_view reference) {
    if (reference == "[条件.无记录]"_gbk) {
      result_ += ".f.";
      return;
    }
    const std::size_t start = "[条件."_gbk.size();
    const auto [name, values] = takenamebeforep(reference.substr(start, reference.size() - start - 1));
    if (NamedCondition* condition = library_.find_condition(name)) {
      return expand_definition(*condition, reference, values, {"(", ")"});
    }
    host_.message("未找到条件:"_gbk + std::string(reference));
    // Keeps the surrounding expression complete: "a AND [条件.x]" becomes "a AND (.f.)".
    result_ += "(.f.)";
  }

  struct Brackets {
    std::string_view opening;
    std::string_view closing;
  };

  // The definition's text stands between the brackets, which are in place before its parameters are filled: a record
  // set's text may be a table's name, such as 工资mm.dbf, which then is the name of an operand.
  template <typename Definition>
  void expand_definition(Definition& definition, std::string_view reference, std::string_view values,
                         Brackets brackets) {
    // The same reference inside itself can never end, so it fails at once. In A(A(1)) the
    // references differ and only the definition repeats, which may go on until twelve uses are
    // open; the thirteenth fails.
    if (std::ranges::count(uses_, reference, &Use::reference) > 0 ||
        std::ranges::count(uses_, &definition, &Use::definition) >= kMaxSelfNesting || uses_.size() >= kMaxNesting) {
      throw Error(ErrorCode::TooDeep, "定义循环引用，无法展开:"_gbk + definition.reference());
    }
    // Changes the caller's library, even if the expansion fails further in.
    definition.last_used = host_.now().date();
    uses_.push_back({&definition, reference});
    const std::string text = std::string(brackets.opening).append(trim(definition.text)).append(brackets.closing);
    // The filled text lives until this call returns, so the references that inner uses keep as
    // views into it stay valid.
    extendcondi0(with_actual_values(text, definition.name, values));
    uses_.pop_back();
  }

  DefinitionsLibrary& library_;
  Host& host_;
  const EditorSetTables& editor_tables_;
  const bool expands_sets_;
  std::vector<Use> uses_;  // being expanded, outermost first
  std::string result_;
};

}  // namespace

std::string extendcondi(DefinitionsLibrary& library, Host& host, std::string_view text,
                        const EditorSetTables& editor_tables) {
  Expander expander(library, host, editor_tables);
  expander.extendcondi0(text);
  const std::string& expanded = expander.result();
  // A lone condition with a blank text expands to "()", which counts as no condition at all.
  return is_blank(expanded) || trim_right(expanded) == "()" ? std::string() : expanded;
}

std::string expand_conditions(DefinitionsLibrary& library, Host& host, std::string_view text) {
  Expander expander(library, host, {}, false);
  expander.extendcondi0(text);
  return expander.result();
}

}  // namespace quarn
