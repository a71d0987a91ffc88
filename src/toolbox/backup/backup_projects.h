// The backup window's working copy of the projects. The last one is the row that creates a new project.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"
#include "toolbox/backup/archive_names.h"
#include "toolbox/backup/backup_run.h"

namespace quarn {

class BackupProjects {
 public:
  // Begins on the new-project row.
  explicit BackupProjects(Context& context);

  std::vector<std::string> names() const;
  std::size_t selected() const { return selected_; }
  bool on_new_row() const { return selected_ + 1 == bkf_.size(); }
  // The new-project row starts empty each time it is selected.
  void select(std::size_t row);
  // Turns the new-project row, which must be selected, into a project. An empty name does nothing.
  void name_new_project(std::string_view name);

  // All that follows is about the selected project.
  const std::string& content() const { return bkf_[selected_].content; }
  void set_content(std::string content) { bkf_[selected_].content = std::move(content); }
  // As it was loaded or typed. A run moves the project's own start time, not this.
  const std::string& start_text() const { return start_text_; }
  void set_start_text(std::string text);
  // To 90 days before itself, or before today when it is empty.
  void move_start_back();
  bool keeps_start_time() const { return archives().keep_start_time; }
  void keep_start_time(bool keep);

  // False, after a message, when a last archive is named but does not exist.
  bool check_last_archive() const;
  // Takes the base name, the last archive and the start time from a file, which need not exist.
  void choose_archive(const Path& file);
  // Empty without a base name, and when its folder is missing.
  Path next_archive() const;
  // Says so when the base name's folder is missing.
  void check_archive_folder() const;

  // Empty for none; nothing when the text does not read as a date and a time.
  std::optional<DateTime> start_time() const;
  // As run_backup, after refusing a start time that does not read. Only a run that succeeds changes the project.
  bool run(const BackupDisplay& display);
  // Saves all projects in the settings, after offering to delete the selected one if it has no content.
  void store();

 private:
  ArchiveNames archives() const { return ArchiveNames::parse(bkf_[selected_].archives); }
  void set_archives(const ArchiveNames& names) { bkf_[selected_].archives = names.stored(); }
  void settle_selected_project();

  Context& context_;
  std::vector<BackupProject> bkf_;
  const DateTime dtbak_;  // when the work began: the start time that a run leaves for the next
  std::size_t selected_ = 0;
  std::string start_text_;
};

}  // namespace quarn
