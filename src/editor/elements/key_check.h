// Keeps every change of the data folder's element tables, whoever makes it, from leaving two elements with one key.
#pragma once

#include "core/context.h"
#include "platform/table/table_store.h"

namespace quarn {

// While it lives, the context's table store asks it about every change. A change that would put a key in an element
// table (.ry) or deleted-element table (.del) of the data folder that another element of those tables holds fails with
// the Error that names both, before anything is written; the element save and the add-element dialog, which check their
// own changes, are left to do so.
class ElementKeyCheck final : public TableWriteCheck {
 public:
  explicit ElementKeyCheck(Context& context);
  ElementKeyCheck(const ElementKeyCheck&) = delete;
  ElementKeyCheck& operator=(const ElementKeyCheck&) = delete;
  ~ElementKeyCheck() override;

  bool concerns(const Path& path) override;
  [[nodiscard]] FileLock before_writing(const std::vector<TableRewrite>& written,
                                        const std::vector<Path>& removed) override;

 private:
  // Whether the table is one of the data folder's element tables and will hold other keys than it does.
  bool keys_change(const TableRewrite& table);

  Context& context_;
};

}  // namespace quarn
