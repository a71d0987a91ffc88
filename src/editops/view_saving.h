// Saving what an editor shows under another name, or its structure as a template.
#pragma once

#include <string>

#include "editops/export_types.h"

namespace quarn {

class Document;

struct ExportRequest {
  ExportType type = ExportType::StandardTable;
  std::string target;  // as typed: a file, a workbook's sheet, a folder or a template's name
  bool marked_only = false;
  bool extra = false;  // see ExportExtra
};

// Asks and reports whatever it must. False when the request was refused or cancelled, so that the user may change it;
// true when it is over, whether it has succeeded or not. A failure leaves an existing target as it was.
bool export_view(Document& document, const ExportRequest& request);

// The names of the fields, joined by "_".
std::string default_template_name(const Document& document);

}  // namespace quarn
