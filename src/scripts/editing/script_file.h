// The file behind a script editor: holding it, saving to it, and the question before closing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/context.h"
#include "platform/files/lock_table.h"

namespace quarn {

// A write that fails is reported, and leaves the file and this object as they were.
class ScriptFile {
 public:
  // Shows a save dialog; empty when it is cancelled.
  using AskName = std::function<Path(std::string_view filter, std::string_view title)>;

  // That of a new script.
  explicit ScriptFile(Context& context) : context_(context) {}
  // Holds an existing file, unless that cannot be written.
  ScriptFile(Context& context, const Path& file);

  // Empty until a new script is saved.
  const Path& programname() const { return programname_; }
  bool fileisreadonly() const { return fileisreadonly_; }
  // Whether the text has changed since it was read or saved.
  bool datachanged() const { return datachanged_; }
  void mark_changed() { datachanged_ = true; }

  std::string caption() const;
  // What 活动窗口属性 shows.
  std::string watchwindowproperty() const;

  // A read-only script is not saved, and the user is told so.
  void savefile(std::string_view text, const AskName& ask_name);
  // Writes a copy; the script stays with its own file.
  void savetoanotherfile(std::string_view text, const AskName& ask_name);

  // Whether closing would lose changes. Those of a read-only script can still go to another file.
  bool needs_saving() const { return datachanged_; }
  // Offers to save them; a read-only script only under another name. False when the window is to stay open.
  bool confirm_close(std::string_view text, const AskName& ask_name);
  void release() { editfp2_.release(); }

 private:
  bool write(const Path& file, std::string_view text);
  // Writes the script's own file, which from then on is this one.
  bool store(const Path& file, std::string_view text);
  Path name_at_closing(const AskName& ask_name);

  Context& context_;
  Path programname_;
  std::string fileproperty_;  // the path that was opened
  bool fileisreadonly_ = false;
  bool datachanged_ = false;
  FileLock editfp2_;  // keeps others from writing the file
};

}  // namespace quarn
