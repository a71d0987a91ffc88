// What the windows of both kinds of query file share: holding the file, noticing changes, saving and closing.
#pragma once

#include <optional>
#include <string>

#include "platform/files/lock_table.h"
#include "queries/query_file.h"
#include "ui/core/document_window.h"
#include "ui/core/shell.h"

namespace quarn {

class ReplacementLines;

class InquireWindow : public DocumentWindow {
 public:
  // Called once the window is shown: tells of a read-only file, and evaluates the record sets.
  void begin_editing();

  // Saves into the window's own file, asking for a name when it has none. False when nothing was written.
  bool savetoinquirefile();

  DocumentKind kind() const override { return DocumentKind::Query; }
  Path file() const override { return inquirefilename_; }
  bool fileisreadonly() const override { return fileisreadonly_; }
  std::string watchwindowproperty() override;
  void savefile() override { savetoinquirefile(); }
  void savetoanotherfile() override;
  bool confirm_close() override;
  void closed() override { editfp2_.release(); }

 protected:
  // file is empty for a new query. The label precedes the file's name wherever the window's origin is told.
  InquireWindow(Shell& shell, Path file, std::string new_caption, const std::string& origin_label = {});

  Shell& shell() const { return shell_; }

  virtual SavedQuery settings() const = 0;
  // Fills in what needs the record sets' records.
  virtual void analyze() = 0;
  // Takes up record-set texts that have been changed from outside.
  virtual void take_record_sets() = 0;

  // The present settings become those that count as saved. Until then the window counts as changed.
  void take_as_saved();
  // Whether the settings have differed from the saved ones at any check; the caption then ends in "*".
  bool checkifdatachanged();
  void check_when_boxes_are_left();
  void close_without_asking();

 private:
  // Applies the name replacer's lines, which were dropped on the window, to all its boxes.
  void replace_names(ReplacementLines& lines);
  bool write(const Path& target);
  void show_caption();

  Shell& shell_;
  Path inquirefilename_;
  std::string new_caption_;
  std::string fileproperty_;
  bool fileisreadonly_ = false;
  FileLock editfp2_;  // keeps others from the file
  std::optional<SavedQuery> saved_;
  bool datachanged_ = false;
  bool discarding_ = false;
};

}  // namespace quarn
