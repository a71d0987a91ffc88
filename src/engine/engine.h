// What every evaluation of a record set, condition or formula works with: the context, and the state that outlives one
// evaluation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/path.h"
#include "platform/table/table.h"

namespace quarn {

class Context;
class Host;
struct DefinitionsLibrary;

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
  // text rewritten so that, evaluated on current_record() or on a copy of it, what it reads of other records it reads
  // in the rows shown, counting from the current one.
  virtual std::string at_current_row(std::string_view text) const { return std::string(text); }
  // Shows a picture file beside the editor, for 显示图片. An editor without a window shows nothing.
  virtual void show_picture(std::string_view /*file*/, std::string_view /*title*/) {}
};

// A table that is being changed in memory. Record sets that name its file read it instead.
struct TableStandIn {
  Path file;
  const Table* table;
};

class FileFailures;

class Engine {
 public:
  // Starts without definitions, and makes the engine's routines and the user functions callable by name.
  explicit Engine(Context& context);
  ~Engine();

  Context& context() const { return context_; }
  // The library of named record sets, conditions and extended fields.
  DefinitionsLibrary& definitions() const { return *definitions_; }
  // The context's host, except that a CapturedMessages takes its messages.
  Host& host() const { return *host_; }
  // Tells the user of a failure, through host().
  void report(std::string_view message) const;
  // The same for a failure to open or write a file that is there. While a FileFailures lives, and no CapturedMessages
  // within it, the failure is kept there instead.
  void report_file_failure(std::string_view message) const;
  // How many failures report() has told the user, not counting those that a CapturedMessages took: whoever runs a
  // step can tell by it whether the step failed, whatever routine failed in it and however that went on.
  std::size_t failures_told() const { return failures_told_; }

  // Gives the table editor in front, or null when another window is.
  std::function<CurrentEditor*()> current_editor = [] { return nullptr; };

  // The rows that tj was last asked to remember.
  std::optional<Rows> remembered_selection;
  // Of the runs under way, the innermost last.
  std::vector<TableStandIn> stand_ins;
  std::vector<std::string> extended_fields_under_way;
  // How many times a number that a result needed was found not finite. A routine that sees only that a part of its
  // work failed can tell by this whether the failure was of that kind, however deep it lay.
  std::size_t not_finite_failures = 0;
  // The stored name, with its parameters, of the definition whose text is being tried without values for them; empty
  // when none is. Meanwhile a record set's condition that reads a field its records lack fails, as it would with any
  // values, even on no records, which is where the parameters leave it.
  std::string tried_definition;
  // Meanwhile, the list of an operator is being computed on a table that stands for one whose name the parameters
  // decide, whose fields are not known: a name that the list reads and the table lacks may be one of them.
  bool list_fields_unknown = false;
  // Meanwhile, the tables whose names the parameters decide, as the user wrote them: the n-th of them stands in the text
  // tried as stand_in_table(n), which no message shows.
  std::vector<std::string> stand_in_tables;
  // The temporary names that stand for record sets whose evaluation failed and was told, each with the set as the
  // user wrote it. No table has such a name; what reads one fails for the same reason, without telling it again.
  std::map<std::string, std::string> failed_sets;

 private:
  friend class CapturedMessages;
  friend class FileFailures;
  friend class UncountedFailures;
  friend class UsingDefinitions;

  std::string as_shown(std::string_view message) const;

  Context& context_;
  std::vector<std::string>* captured_ = nullptr;
  std::vector<std::string>* file_failures_ = nullptr;
  mutable std::size_t failures_told_ = 0;
  std::unique_ptr<Host> host_;
  std::unique_ptr<DefinitionsLibrary> own_definitions_;
  DefinitionsLibrary* definitions_;
};

// While it lives, texts that the engine would otherwise tell are kept here, each once, in the order in which they
// happened; one that is made inside another takes them from it until it ends.
class KeptEngineTexts {
 public:
  KeptEngineTexts(const KeptEngineTexts&) = delete;
  KeptEngineTexts& operator=(const KeptEngineTexts&) = delete;

  const std::vector<std::string>& texts() const { return texts_; }

 protected:
  KeptEngineTexts(Engine& engine, std::vector<std::string>* Engine::*kept)
      : engine_(engine), kept_(kept), outer_(engine.*kept) {
    engine.*kept = &texts_;
  }
  ~KeptEngineTexts() { engine_.*kept_ = outer_; }

 private:
  Engine& engine_;
  std::vector<std::string>* Engine::*kept_;
  std::vector<std::string>* outer_;
  std::vector<std::string> texts_;
};

// The failures to open or write a file, kept rather than told: a statement of a script stops on them with an error of
// its own, which asks whether to stop the run.
class FileFailures final : public KeptEngineTexts {
 public:
  explicit FileFailures(Engine& engine) : KeptEngineTexts(engine, &Engine::file_failures_) {}
};

// While it lives, the failures that the engine tells are the user's own, as in a window that the user works in
// meanwhile: failures_told() ends as it began.
class UncountedFailures {
 public:
  explicit UncountedFailures(const Engine& engine) : engine_(engine), told_(engine.failures_told_) {}
  ~UncountedFailures() { engine_.failures_told_ = told_; }
  UncountedFailures(const UncountedFailures&) = delete;
  UncountedFailures& operator=(const UncountedFailures&) = delete;

 private:
  const Engine& engine_;
  std::size_t told_;
};

// While it lives, the engine works with another library, such as the copy that the definitions manager edits.
class UsingDefinitions {
 public:
  UsingDefinitions(Engine& engine, DefinitionsLibrary& library) : engine_(engine), outer_(engine.definitions_) {
    engine.definitions_ = &library;
  }
  ~UsingDefinitions() { engine_.definitions_ = outer_; }
  UsingDefinitions(const UsingDefinitions&) = delete;
  UsingDefinitions& operator=(const UsingDefinitions&) = delete;

 private:
  Engine& engine_;
  DefinitionsLibrary* outer_;
};

// The engine's failure messages, collected instead of being shown.
class CapturedMessages final : public KeptEngineTexts {
 public:
  explicit CapturedMessages(Engine& engine) : KeptEngineTexts(engine, &Engine::captured_) {}
};

}  // namespace quarn
