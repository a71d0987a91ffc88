/*
 * Makes the text routines callable from the interpreter by registering each under its name, mostly
 * through a small lambda. The lambdas translate between the two sides: bracket positions count
 * from 1 for the caller and from 0 in the routines, omitted arguments get defaults, and flags or
 * numbers become enum values. Functions that change their arguments take a Call and write back
 * with assign, whose index counts arguments from 0. The groups share one registry, and only the
 * file functions need the context.
 */
#include "core/text/text_functions.h"

#include <algorithm>

#include "core/files/file_tests.h"
#include "core/tables/structure_list.h"
#include "core/text/date_forms.h"
#include "core/text/display_text.h"
#include "core/text/identifiers.h"
#include "core/text/length_prefix.h"
#include "core/text/lists.h"
#include "core/text/literals.h"
#include "core/text/replacement_lines.h"
#include "core/text/scanning.h"
#include "core/text/set_references.h"
#include "core/text/tabular_text.h"
#include "platform/files/file_system.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

using Text = std::string_view;
using OptionalText = std::optional<std::string_view>;

Text text_or_empty(const Value& value) { return value.is_text() ? Text(value.text()) : Text(); }

// Reads a start below 1 as 1. Without a match the answer is 0, or the start as it was given if
// keep_start is set. Forward, a start in the middle of a character is first moved to that
// character's beginning.
std::int64_t find_partner(Text text, std::int64_t start, Text open, Text close, int direction, bool keep_start) {
  const std::size_t from = static_cast<std::size_t>(std::max<std::int64_t>(start, 1)) - 1;
  const std::size_t found = direction < 0 ? strfindnext(text, from, open, close, ScanDirection::Backward)
                                          : strfindnext(text, char_start(text, from), open, close);
  if (found == kNotFound) return keep_start ? start : 0;
  // Asked for a closing quote, it answers with the position behind it.
  const bool quoted = direction >= 0 && (open == "\"" || open == "'");
  // found counts from 0, so adding 1 gives its position and adding 2 the one behind it. For "ab"c
  // from 1, found is 3 and the answer 5, the place of c.
  return static_cast<std::int64_t>(found) + (quoted ? 2 : 1);
}

// Returns the first item, stores the rest in argument 0 and the item's length plus 1 in argument
// 2. "a,b" gives "a", "b" and 2. An empty first item, as in ",b", stores 1, whereas 0 means that
// there was no separator and the list stays as it was.
std::string take_first_item(Call& call, const std::string& list, OptionalText separator) {
  Text rest = list;
  const OptionalText first = strbeforecommas(rest, separator.value_or("").empty() ? "," : *separator);
  std::string item(first.value_or(""));
  call.assign(2, Value(first ? item.size() + 1 : 0));
  call.assign(0, Value(rest));
  return item;
}

void add_scanning_functions(Registry& functions) {
  functions.add("strfindnext", [](Text text, std::int64_t start, Text open, Text close, int direction, bool keep) {
    return find_partner(text, start, open, close, direction, keep);
  });
  functions.add("sstrtran", [](Text text, Text search, Text replacement, const Value& words, bool backwards) {
    // A value of words that is neither empty nor 2 asks for WordStart; an empty one overrides
    // match with Anywhere.
    const WordMatch match = words == Value(2) ? WordMatch::WholeWord : WordMatch::WordStart;
    return sstrtran(text, search, replacement, words.empty() ? WordMatch::Anywhere : match,
                    backwards ? ScanDirection::Backward : ScanDirection::Forward);
  });
  functions.add("strbeforecommas", [](Call& call, const std::string& list, OptionalText separator) {
    return take_first_item(call, list, separator);
  });
  functions.add("torecno", [](Text text) { return torecno(text); });
  functions.add("pbeforejlj", [](Text text) { return pbeforejlj(text); });
  functions.add("ratedlastjlj", [](Text text) { return ratedlastjlj(text); });
  functions.add("jljreferreplace", [](Call& call, Text text, OptionalText reference) {
    // With a reference, only its rewritten form is returned and argument 0 is left alone; without
    // one, the rewritten text is both returned and stored there.
    if (!is_blank(reference.value_or(""))) return jljreferreplace(text, *reference);
    std::string rewritten = jljreferreplace(text);
    call.assign(0, Value(rewritten));
    return rewritten;
  });
  functions.add("transtringto0", [](Text text, OptionalText mask) { return transtringto0(text, mask.value_or("")); });
  functions.add("transtringto1", [](Text text, OptionalText mask) { return transtringto1(text, mask.value_or("")); });
}

void add_identifier_functions(Registry& functions) {
  functions.add("is_ora_zor1_9", [](Text character, bool first) {
    return !character.empty() && is_ora_zor1_9(character.front(), first ? NamePosition::First : NamePosition::Inside);
  });
  functions.add("isvariable", [](Text text) { return isvariable(text); });
  functions.add("isvariabledim", [](Text text) { return isvariabledim(text); });
  functions.add("ratednotzd", [](Text text) { return ratednotzd(text); });
  functions.add("findzdminsss", [](Text name, Text expression) { return findzdminsss(name, expression); });
  functions.add("repl_myzdminss", [](Text expression, Text old_name, Text new_name, OptionalText table) {
    return repl_myzdminss(expression, old_name, new_name, table.value_or(""));
  });
  functions.add("replzdminss", [](Text expression, Text old_name, Text new_name, OptionalText table) {
    return replzdminss(expression, old_name, new_name, table.value_or(""));
  });
}

// Elements lie row by row, so stepping by the column count visits the first of each row: a, b, c,
// d in two columns give a and c. A column count of 0 is taken as 1, since a step of 0 would never
// end.
std::string first_column_list(const Array& array) {
  if (array.elements.empty() || !array.elements.front().is_text()) return {};
  std::vector<std::string> items;
  for (std::size_t i = 0; i < array.elements.size(); i += std::max<std::size_t>(array.columns, 1)) {
    items.push_back(array.elements[i].display_text());
  }
  return dimtostr(items);
}

// An array has at least one element.
Array array_of(const std::vector<std::string>& items) {
  return items.empty() ? Array{{""}} : Array{{items.begin(), items.end()}};
}

// Item n of every group forms row n: the groups a, b and c, d give the elements a, c, b, d in two
// columns. The first group sets the number of rows, so no other may be shorter, or group[item]
// would read past its end.
Array groups_as_columns(const std::vector<std::vector<std::string>>& groups) {
  if (groups.empty()) return array_of({});
  Array array{.columns = groups.size()};
  for (std::size_t item = 0; item < groups.front().size(); ++item) {
    for (const std::vector<std::string>& group : groups) array.elements.emplace_back(group[item]);
  }
  return array;
}

// Certain separators select another routine: a from of two "\r" tidies the lines and ignores to,
// and the four tested next lead to lines_to_appended_sets when to is "\x01". Other combinations go
// to seperatetextwith.
std::string convert_separators(Text text, Text to, Text from) {
  if (from == "\r\r") return tidy_lines(text);
  const bool by_runs = from == "\r" || from == "\n" || from == kCrLf || from == " \t";
  return by_runs && to == "\x01" ? lines_to_appended_sets(text) : seperatetextwith(text, to, from);
}

void add_list_functions(Registry& functions) {
  functions.add("zdmenus", [](Text list, Text removed, bool every) {
    return zdmenus(list, removed, every ? Cancelling::EveryEqualItem : Cancelling::OneForOne);
  });
  functions.add("dimtostr", [](const Array& array) { return first_column_list(array); });
  functions.add("strtodim", [](Call& call, Text text) {
    const std::vector<std::string> items = strtodim(text);
    call.assign(1, array_of(items));
    // For no items this is 0, although array_of has stored one empty element, so the count alone
    // tells an empty list from one empty item.
    return items.size();
  });
  functions.add("strtodim2", [](Call& call, Text text) {
    call.assign(1, groups_as_columns(strtodim2(text, call.flag(2) ? ItemBlanks::Keep : ItemBlanks::Trim)));
  });
  functions.add("tranfieldslist1exp", [](Text list) { return tranfieldslist1exp(list); });
  functions.add("decendseperatetext", [](Text text, Text separator, const Value& way) {
    // Only used when way is not empty; an empty way reverses the items instead of sorting them.
    const ItemOrder sorted = way == Value(2) ? ItemOrder::Strokes : ItemOrder::Pinyin;
    return decendseperatetext(text, separator, way.empty() ? ItemOrder::Reversed : sorted);
  });
  functions.add("seperatetextwith", [](Text text, Text to, Text from) { return convert_separators(text, to, from); });
}

void add_conversion_functions(Registry& functions) {
  functions.add("e_s", [](const Value& value) { return e_s(value); });
  functions.add("e_s2", [](const Value& value) { return e_s2(value); });
  functions.add("日期格式转换"_gbk, [](const Value& value, const Value& type, const Value& pattern) {
    return 日期格式转换(value, text_or_empty(type), text_or_empty(pattern));
  });
  functions.add("某年月偏移N个月后的年月"_gbk, [](const Value& year_month, std::int64_t months) {
    return 某年月偏移N个月后的年月(year_month, months);
  });
  functions.add("chrlen", [](const Value& value) {
    return chrlen(value.is_text() ? value.text().size() : static_cast<std::size_t>(value.number().to_int()));
  });
  functions.add("lenchr", [](Text bytes) { return lenchr(bytes); });
  functions.add("fxxsread", [](Call& call, Text bytes, std::size_t count) {
    std::string taken(fxxsread(bytes, count));
    // The result already has a string of its own when argument 0 is overwritten with what bytes
    // holds after the call.
    call.assign(0, Value(bytes));
    return taken;
  });
}

// Of each field the first columns of: name, type letter, width, decimals.
Array structure_array(const std::vector<Field>& fields, std::optional<std::size_t> columns) {
  // Without columns only the names are kept and the column count stays 0. A given number is held
  // between 1 and 4, so 0 gives 1 and 9 gives 4.
  const std::size_t kept = std::clamp<std::size_t>(columns.value_or(1), 1, 4);
  Array array{.columns = columns ? kept : 0};
  for (const Field& field : fields) {
    const Value row[] = {field.name, std::string(1, static_cast<char>(field.type)), field.width, field.decimals};
    array.elements.insert(array.elements.end(), row, row + kept);
  }
  return array;
}

// Stores the structure in argument 1, as an array if that already is one, else as a list in text.
// Without a structure the rows are a single empty element and the result is 1; otherwise it is the
// number of records or of fields.
std::size_t describe_table(Context& context, Call& call, std::optional<std::size_t> columns, bool count_records) {
  const std::optional<TableStructure> structure = dbfstruto(context, call.text(0));
  const Array rows = structure ? structure_array(structure->fields, columns) : array_of({});
  if (call.is_array(1)) {
    call.assign(1, rows);
  } else {
    // The column count is not passed on, so that the list takes in the types, widths and decimals
    // asked for and not just the names.
    call.assign(1, Value(first_column_list(Array{rows.elements})));
  }
  if (!structure) return 1;
  return count_records ? structure->record_count : structure->fields.size();
}

// The lambdas hold a reference to context, which must therefore outlive the registered functions.
void add_file_functions(Registry& functions, Context& context) {
  const auto describe = [&context](Call& call, Text, const Value&, std::optional<std::size_t> columns, bool records) {
    return describe_table(context, call, columns, records);
  };
  const auto create_table = [&context](Text text, Text name, bool transposed) {
    context.tables.write(context.tables.locate(name),
                         createlssjkfromstr(text, transposed ? TextLayout::Transposed : TextLayout::AsWritten));
  };
  const auto existing_files = [&context](Text text, Text open, Text close) {
    return extractfilename(text, open, close,
                           [&context](Text name) { return testfiletype(context, name) == PathKind::File; });
  };
  functions.add("dbfstruto", describe).with_side_effects();  // it may show a message
  functions.add("createlssjkfromstr", create_table).with_side_effects();
  // The answer depends on which files exist at the moment, so equal arguments can give different
  // results.
  functions.add("extractfilename", existing_files).varying();
}

}  // namespace

void add_text_functions(Context& context) {
  Registry& functions = context.interpreter.functions();
  add_scanning_functions(functions);
  add_identifier_functions(functions);
  add_list_functions(functions);
  add_conversion_functions(functions);
  add_file_functions(functions, context);
}

}  // namespace quarn
