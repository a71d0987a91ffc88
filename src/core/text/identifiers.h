// Names in the text of an expression: telling them, finding them and renaming them. Case counts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn {

enum class NamePosition { Inside, First };

// Whether a character that begins with this byte can stand in a name: a letter, "_", any double-byte character and,
// but for the first position, a digit.
bool is_ora_zor1_9(char first_byte, NamePosition position = NamePosition::Inside);
// Whether a name character ends just before (begins at) a position.
bool name_character_before(std::string_view text, std::size_t at);
bool name_character_at(std::string_view text, std::size_t at);

// Whether text is a name, with no blanks around it.
bool isvariable(std::string_view text);
// Whether text is an array element, such as a(1,i), whose subscripts are names or whole numbers.
bool isvariabledim(std::string_view text);
// The length of text without the name characters at its end.
std::size_t ratednotzd(std::string_view text);

// Whether name occurs as a whole word, inside literals too.
bool findzdminsss(std::string_view name, std::string_view expression);
// name as the expression writes it: its first occurrence there as a whole word, in any case; name itself without one.
std::string written_name(std::string_view name, std::string_view expression);

// Renames a field outside literals. Behind a "." it is renamed only as a field of <<table>> or of the current editor's
// own record sets.
std::string repl_myzdminss(std::string_view expression, std::string_view old_name, std::string_view new_name,
                           std::string_view table = {});
// The same, and also inside the {{…}} templates of literals.
std::string replzdminss(std::string_view expression, std::string_view old_name, std::string_view new_name,
                        std::string_view table = {});

}  // namespace quarn
