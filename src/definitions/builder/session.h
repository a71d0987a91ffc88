// The state of one open expression builder: its context record sets, each evaluated once, and what was typed last.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/builder/assistant.h"
#include "definitions/builder/context_set.h"
#include "definitions/builder/request.h"
#include "definitions/script_definitions.h"

namespace quarn {

class BuilderSession {
 public:
  // macrodim is given when the builder was opened from a script.
  BuilderSession(Engine& engine, BuilderRequest request, std::optional<ScriptDefinitions> macrodim = std::nullopt);

  Engine& engine() const { return engine_; }
  const BuilderRequest& request() const { return request_; }
  const ScriptDefinitions& macrodim() const { return macrodim_; }
  // text with the script's definitions replaced.
  std::string expanded(std::string_view text) const;

  // The record set at the caret; null until there has been one.
  ContextSet* context_set() const { return whichjlj_; }
  // Its records; a table without fields while there is none.
  Table context_table() const;
  // What the context list shows.
  const std::vector<std::string>& context_rows() const;

  // Makes a record set the context. False, changing nothing, when it cannot be evaluated.
  bool sjljtoshowtjfz(const ContextChange& change);
  // Runs the typing assistant and follows its advice as far as that concerns the session. The advice that comes back
  // names a context only when that has been made.
  Advice assist(std::string_view text, std::size_t caret);
  // To be called before text that the user did not type is inserted.
  void note_input(LastInput kind);

  // The positions among context_rows() of the fields, or the numeric ones, that before_caret does not use.
  enum class FieldFilter { All, Numeric };
  std::vector<int> displayotherfields(std::string_view before_caret, FieldFilter filter) const;

 private:
  std::optional<Table> evaluate(const ContextChange& change) const;

  Engine& engine_;
  const BuilderRequest request_;
  const bool in_script_;
  const ScriptDefinitions macrodim_;
  std::map<std::pair<std::string, std::string>, ContextSet> cc_;  // by record set and added items
  ContextSet* source_ = nullptr;
  ContextSet* whichjlj_ = nullptr;
  std::vector<std::string> bb3formula_;  // the fields of the formulas' target
  std::vector<std::string> allfzname_;   // every value grouping
  ContextRows shown_ = ContextRows::RecordSet;
  TypingState typing_;
};

}  // namespace quarn
