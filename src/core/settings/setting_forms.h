// The values and arrays that stand for the typed settings, in the settings files and in the language.
//
// Reading takes whatever it can use, and never fails on the shape of an array; a single value of the wrong type throws
// the type mismatch Error.
#pragma once

#include "core/settings/settings.h"

namespace quarn {

// A folder, which is spelled with a final "/" so that scripts can put a name behind it.
struct AsFolder {
  Path& path;
};

// A width, which is spelled as a text of digits.
struct AsDigits {
  int& number;
};

Variable to_variable(const std::string& text);
Variable to_variable(int number);
Variable to_variable(bool logical);
Variable to_variable(const Path& file);
Variable to_variable(AsFolder folder);
Variable to_variable(AsDigits width);
Variable to_variable(const WindowPlacement& placement);
Variable to_variable(const History& history);
Variable to_variable(const std::vector<std::string>& texts);
Variable to_variable(const std::vector<OpenedFile>& files);
Variable to_variable(const std::vector<BackupProject>& projects);
Variable to_variable(const std::vector<Task>& tasks);
Variable to_variable(const std::vector<TableTemplate>& templates);

void from_variable(const Variable& content, std::string& text);
void from_variable(const Variable& content, int& number);
void from_variable(const Variable& content, bool& logical);
void from_variable(const Variable& content, Path& file);
void from_variable(const Variable& content, AsFolder folder);
void from_variable(const Variable& content, AsDigits width);
void from_variable(const Variable& content, WindowPlacement& placement);
void from_variable(const Variable& content, History& history);
void from_variable(const Variable& content, std::vector<std::string>& texts);
void from_variable(const Variable& content, std::vector<OpenedFile>& files);
void from_variable(const Variable& content, std::vector<BackupProject>& projects);
void from_variable(const Variable& content, std::vector<Task>& tasks);
void from_variable(const Variable& content, std::vector<TableTemplate>& templates);

}  // namespace quarn
