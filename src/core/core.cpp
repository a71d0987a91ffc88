#include "core/core.h"

#include "core/core_functions.h"
#include "core/host.h"
#include "core/long_run.h"
#include "core/screen_log.h"
#include "core/settings/setting_variables.h"
#include "core/tables/temp_names.h"
#include "platform/files/file_system.h"
#include "platform/language/interpreter.h"
#include "platform/language/surroundings.h"
#include "platform/spreadsheet/spreadsheet_program.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

class CoreSurroundings final : public Surroundings {
 public:
  explicit CoreSurroundings(Context& context) : context_(context) {}

  void print(std::string_view text) override { screendisp(context_, text); }
  DateTime now() override { return context_.host.now(); }
  // Statements meet Escape as every other long loop does, so the interpreter is left nothing to decide.
  bool poll_escape() override {
    poll_long_run(context_);
    return false;
  }
  Table open_table(std::string_view name) override { return context_.tables.read(context_.tables.locate(name)); }

 private:
  Context& context_;
};

}  // namespace

struct Core::State {
  State(FileSystem& files, Host& host, const Folders& folders)
      : tables(files, folders.program),
        spreadsheets(files),
        run_host(host, context),
        context{files,    files.kept_locks(), tables, spreadsheets, interpreter,
                run_host, settings,           log,    temp_names,   folders} {}

  Settings settings;
  ScreenLog log;
  TempNames temp_names;
  TableStore tables;
  SpreadsheetProgram spreadsheets;
  CoreSurroundings surroundings{context};
  Interpreter interpreter{surroundings};
  RunHost run_host;
  Context context;
  SettingVariables variables{context};
  // Where the file system took users' names before this core, as when a test runs a second one on the same disk.
  const Path* previous_data_folder = nullptr;
};

Core::Core(FileSystem& files, Host& host, Folders folders) : state_(std::make_unique<State>(files, host, folders)) {
  state_->interpreter.add_outside_variables(state_->variables);
  add_core_functions(state_->context);
  // The names that users write are taken in the data folder of the moment.
  state_->previous_data_folder = files.set_data_folder(&state_->settings.jbxx_dir);
}

Core::~Core() { state_->context.files.set_data_folder(state_->previous_data_folder); }

Context& Core::context() { return state_->context; }

}  // namespace quarn
