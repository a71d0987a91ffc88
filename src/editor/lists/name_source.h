// Where the names that are typed in an editor are looked up: in its source record set, or among its own rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/document.h"
#include "editor/lists/name_codes.h"

namespace quarn {

// How a name that is typed into a column, and left there, is taken.
enum class NameTyping {
  Free,        // as typed: the column holds no element names, or those of an element table, which a name renames
  FromSource,  // looked up in the source record set, whose record then fills the row, key and all
  Unkeyed,     // as typed, although the row's key stays as it was: the table has no usable source record set
};

// document.attachment<NameSource>(). Each look-up is built on first use, and kept while its names stay the same.
class NameSource final : public DocumentListener {
 public:
  explicit NameSource(Document& document) : document_(document) {}

  // Evaluates the source record set of the table's settings, if there is one, and tells the user when it is of no use.
  void load_stored();
  // Makes text the source record set; records is what it has just evaluated to.
  void configsourcerecord(std::string_view text, const std::optional<Table>& records);

  // The records of the source; nothing when there is no usable one.
  const std::optional<Table>& editfromdbf() const { return source_; }
  // Whether what is typed into the column is looked up in the source. This and the next evaluate the source again
  // once the data folder's element tables have been written since, so that an element just added can be typed.
  bool serves(std::size_t column);
  NameTyping typing_in(std::size_t column);

  // The look-up of the source, which must exist, and that of the table's own names.
  const NameLookup& xmdmdbfeditfrom();
  const NameLookup& xmdmdbfedit();

 private:
  void follow_element_changes();
  void doeditfromdbf(std::optional<Table> records);
  void load_if_usable(const std::optional<Table>& records);

  Document& document_;
  std::optional<Table> source_;
  std::optional<NameLookup> source_names_;
  std::optional<NameLookup> own_names_;
  std::vector<Column> own_cells_;  // what that was built from
  std::uint64_t evaluated_at_ = 0;  // the context's count of element table changes when the source was evaluated
};

// Whether the column holds the names of a table of elements.
bool is_element_name_column(const Document& document, std::size_t column);

}  // namespace quarn
