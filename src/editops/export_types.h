// The twenty types in which an editor's view can be saved under another name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// In the order in which they are offered.
enum class ExportType {
  StandardTable,
  Dbase3Table,
  Version2Table,
  Template,
  Workbook,
  Workbook5,
  Workbook2,
  CommaText,
  TabText,
  BlankText,
  FixedText,
  Dif,
  Folder,
  Csv,
  Mod,
  Sylk,
  Wk1,
  Wks,
  Wr1,
  Wrk,
};

// What the export window's second check box means for a type.
enum class ExportExtra { None, Settings, Quoting };

struct ExportDescription {
  std::string caption;
  std::string extension;
  std::string filter;    // of the file dialog
  std::string log_text;  // what the run log calls the type
  ExportExtra extra = ExportExtra::None;
};

// One for each ExportType, in its order.
const std::vector<ExportDescription>& export_descriptions();
const ExportDescription& description_of(ExportType type);

// A typed target with the extension of the type; only the dot, for a type that has none.
std::string with_export_extension(std::string_view target, ExportType type);

}  // namespace quarn
