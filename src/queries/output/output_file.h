// A file that an output goes to, as the user has named it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "platform/table/table.h"
#include "platform/table/table_version.h"

namespace quarn {

enum class OutputKind { Table, Workbook, Text };

// Whether an output name is "<S>", the screen log.
bool names_screen(std::string_view name);

// A name, never given before, for the text file through which an output reaches the screen log.
std::string screen_file_name(Context& context, std::string_view prefix = "~_");
// Whether a text file, once written, is shown in the screen log: it is one of the program's own ("~…"), as the file
// behind "<S>" is. Its name means nothing to the user, so reports say instead that the output was shown, or was not.
bool is_screen_output(const Path& file);
std::string shown_on_screen();
std::string not_shown_on_screen();

class OutputFile {
 public:
  // name is a file, "x.txt>" to append, or "x.xls>sheet…". The extension is for a name without one and without a final
  // ".", in the letter case given.
  OutputFile(Context& context, std::string_view name, std::string_view default_extension = {});
  OutputFile(Context& context, const Path& file);

  // A full path.
  const Path& file() const { return file_; }
  // That, and whatever followed it from the ">" on.
  std::string name() const { return file_.text() + suffix_; }
  // Whether it is a text of the program's own, which is shown in the screen log once it is written.
  bool goes_to_screen() const;
  // What a report says of where the output went: the words followed by the name, or that it was shown on the screen.
  std::string told(std::string_view words) const;

  // What the extension stands for: dbf, xls… or txt.
  std::optional<OutputKind> kind() const;
  bool appends() const { return kind() == OutputKind::Text && !suffix_.empty(); }

  bool exists() const;
  // Whether a window or another program holds the file.
  bool in_use() const;

  // A table that is written gets this accessory information. Without any, the accessory file stays as it is.
  void set_accessory(std::string accessory) { accessory_ = std::move(accessory); }
  const std::optional<std::string>& accessory() const { return accessory_; }
  // Takes that of the table that is about to be replaced, wherever it is stored.
  void carry_accessory();
  // Keeps a workbook from being offered for opening once it is written.
  void ask_nothing() { offer_to_open_ = false; }

  // Each refuses a file in use and leaves the old one when it fails. They throw Error, or Failed when the failure has
  // been reported.
  OutputKind write_table(const Table& table, TableVersion version = TableVersion::Standard) const;
  OutputKind write_workbook(const Table& table, std::vector<std::string> headers = {}) const;
  OutputKind write_text(std::string_view text) const;

 private:
  void refuse_when_in_use() const;

  Context* context_;
  Path file_;
  std::string suffix_;
  std::optional<std::string> accessory_;
  bool offer_to_open_ = true;
};

}  // namespace quarn
