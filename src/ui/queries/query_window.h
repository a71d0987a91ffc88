// The document window of a query over one record set.
#pragma once

#include "ui/queries/inquire_window.h"

namespace quarn {

class QueryForm;

class QueryWindow final : public InquireWindow {
 public:
  // file is empty for a new query.
  explicit QueryWindow(Shell& shell, const Path& file = {}, const QuerySettings& query = {});

  QSize sizeHint() const override;

 private:
  SavedQuery settings() const override;
  void analyze() override;
  void take_record_sets() override;
  void save_and_close();

  QueryForm* form_;
};

}  // namespace quarn
