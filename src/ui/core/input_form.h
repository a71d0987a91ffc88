// The one dialog that asks for a line or a block of text, or shows a long one:
//
//   if (auto name = inputform(shell, {.title = "名称"_gbk, .shape = InputShape::Line, .ok_caption = "确认"_gbk})) …
#pragma once

#include <QPoint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/core/shell.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/menus.h"

namespace quarn {

class LineBox;
class TextBox;
class TextInput;

enum class InputShape { Text, ReadOnlyText, Line };

struct NumberRange {
  int lowest = 0;
  int highest = 0;
};

struct InputRequest {
  std::string title;
  std::string explanation;  // shown under the box
  std::string value;
  InputShape shape = InputShape::Text;
  // Without one the dialog only informs: it has 确认, but neither Cancel nor find.
  std::string ok_caption;
  // Of a line: one "9" for each digit, or one "X" for each byte.
  std::string mask;
  // Of a line: its text becomes a whole number within the range.
  std::optional<NumberRange> range;
  // Of a text whose TABs mean something, as a separator: Tab types one instead of moving to the buttons.
  bool types_tabs = false;
  int width = 0;
  int height = 0;
  std::optional<QPoint> position;  // on the screen
};

// Asks modally, and gives the text without trailing blanks; nothing for Cancel and for the close box.
std::optional<std::string> inputform(Shell& shell, const InputRequest& request);
// Shows a read-only text modally.
void show_long_text(Shell& shell, std::string_view title, std::string_view text, int height = 0);
// Shows a text, which may be edited, in a window that floats above the others.
void show_floating_text(Shell& shell, std::string_view title, std::string_view text);

enum class NotepadMode { Modeless, Modal };
// Opens the notepad, whose OK saves jb_notepad; refused with a message while it is open already.
void editnotepad(Shell& shell, NotepadMode mode = NotepadMode::Modeless);

class InputForm : public Dialog {
  Q_OBJECT

 public:
  InputForm(Shell& shell, const InputRequest& request);

  std::string value() const;
  void set_box_font_size(int points);

  void accept() override;

 private:
  TextInput& box() const;
  void lay_out(const InputRequest& request);
  void set_up_line(const InputRequest& request);
  void set_up_text(const InputRequest& request);
  void bring_into_range();
  MenuEntries popup_entries();
  // Inserts the names of files that the user picks.
  void inputafile();
  // Presses the find button, when it is shown.
  void inputformlookfor();
  void find_or_replace();
  bool ask_find_command();
  void set_stepping(bool stepping);

  Shell& shell_;
  const bool single_line_;
  const std::optional<NumberRange> range_;
  LineBox* line_;
  TextBox* text_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* find_;
  std::string charstring_;  // the last find command
  bool stepping_ = false;   // a match is selected, and the find button goes on to the next
};

}  // namespace quarn
