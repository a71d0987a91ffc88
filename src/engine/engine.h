// What every evaluation of a record set, condition or formula works with: the context, and the state that outlives one
// evaluation.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/path.h"
#include "platform/table/table.h"

namespace quarn {

class Context;
class Definitions;

// The table editor in front, as expressions see it.
class CurrentEditor {
 public:
  virtual ~CurrentEditor() = default;

  // The file being edited; "_主文件所在路径\" stands for its folder.
  virtual Path edited_file() const = 0;
  // <<记录集.__当前编缉数据表所有可见记录>>: the rows shown, in display order.
  virtual Table visible_records() const = 0;
  // <<记录集.__当前编缉数据表之当前记录>>: one record, with its row number in _____r_e_c.
  virtual Table current_record() const = 0;
  // Shows a picture file beside the editor, for 显示图片. An editor without a window shows nothing.
  virtual void show_picture(std::string_view /*file*/, std::string_view /*title*/) {}
};

class Engine {
 public:
  explicit Engine(Context& context);
  ~Engine();

  Context& context() const { return context_; }
  // The library of named record sets, conditions and extended fields.
  Definitions& definitions() const { return *definitions_; }

  // Tells the user of a failure: in a message box, unless a CapturedMessages is collecting them.
  void report(std::string_view message);

  // Gives the table editor in front, or null when another window is.
  std::function<CurrentEditor*()> current_editor = [] { return nullptr; };
  // Writes a table to a workbook, named as "file.xls" or "file.xls>sheet". Throws Error.
  std::function<void(const Table&, std::string_view target)> write_workbook;
  // The rows that tj was last asked to remember.
  std::optional<Rows> remembered_selection;

 private:
  friend class CapturedMessages;

  Context& context_;
  std::unique_ptr<Definitions> definitions_;
  std::vector<std::string>* captured_ = nullptr;
};

// While it lives, the engine's failure messages are collected here instead of being shown.
class CapturedMessages {
 public:
  explicit CapturedMessages(Engine& engine) : engine_(engine), outer_(engine.captured_) { engine.captured_ = &texts_; }
  ~CapturedMessages() { engine_.captured_ = outer_; }
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;

  const std::vector<std::string>& texts() const { return texts_; }

 private:
  Engine& engine_;
  std::vector<std::string>* outer_;
  std::vector<std::string> texts_;
};

}  // namespace quarn
