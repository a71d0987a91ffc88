// How the rest of the program sees the tables that editor windows hold. The application implements these.
#pragma once

#include "platform/files/path.h"
#include "platform/table/table.h"

namespace quarn {

enum class SnapshotRows {
  Shown,  // the undeleted rows in display order, with the visible columns and the default fields
  All,    // every record, deleted ones too, in physical order, so that record numbers match the editor's
};

class OpenEditor {
 public:
  virtual ~OpenEditor() = default;

  // The current state of the table, unsaved edits included. May throw Error.
  virtual Table snapshot(SnapshotRows rows) = 0;
};

class OpenEditors {
 public:
  virtual ~OpenEditors() = default;

  // The editor that holds the table, or null. The path is one that TableStore::locate gave.
  virtual OpenEditor* editor_of(const Path& table) = 0;
};

}  // namespace quarn
