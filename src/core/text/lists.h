// Lists of items in one text, separated by commas or by some other separator.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

enum class Cancelling { OneForOne, EveryEqualItem };

// list without the items of removed, and without empty items. Every comma splits; blanks and case count.
std::string zdmenus(std::string_view list, std::string_view removed, Cancelling cancelling = Cancelling::OneForOne);

// The untrimmed items between top-level commas; none for a blank text.
std::vector<std::string> strtodim(std::string_view text);
// The items, without their trailing blanks, joined by commas.
std::string dimtostr(std::span<const std::string> items);

enum class ItemBlanks { Trim, Keep };

// The groups of a text such as (a,b,c),(d,e,f), each with as many items as the first one has.
std::vector<std::vector<std::string>> strtodim2(std::string_view text, ItemBlanks blanks = ItemBlanks::Trim);

// One key expression for a comma list of expressions: their display texts joined by "_". One item stays as it is.
std::string tranfieldslist1exp(std::string_view list);

enum class ItemOrder { Reversed, Pinyin, Strokes };

// The top-level items of text in another order. Line ends become CR; blank lines at the end are no items.
std::string decendseperatetext(std::string_view text, std::string_view separator, ItemOrder order);

// Replaces the separator `from` by `to`, after dropping the blanks around text and the separators at its start.
// CR, LF or CR LF as `from` stand for any run of line ends, and blank + tab for any run of those two; such a run at the
// end is dropped, except for LF. Any other single character separates at the top level only.
std::string seperatetextwith(std::string_view text, std::string_view to, std::string_view from);
// The record set that appends the tables named by the lines of text: <<a>>+<<b>>.
std::string lines_to_appended_sets(std::string_view text);
// text without empty lines and without blanks at the start of a line; lines end in CR LF.
std::string tidy_lines(std::string_view text);

}  // namespace quarn
