// The query window as a modal dialog, for a query that is kept with a table or in a script.
#pragma once

#include <optional>

#include "ui/queries/query_form.h"

namespace quarn {

class QueryDialog final : public Dialog {
 public:
  // Of owner, the dialog supplies changed, confirm and cancel.
  QueryDialog(Shell& shell, const QuerySettings& query, QueryFormOwner owner);

  // Runs the dialog. Nothing unless the user has changed the settings and confirmed them.
  std::optional<QuerySettings> edit();

 private:
  void show_caption();

  QueryForm* form_;
  QuerySettings loaded_;
};

}  // namespace quarn
