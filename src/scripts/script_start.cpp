#include "scripts/script_start.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/files/file_tests.h"
#include "core/host.h"
#include "platform/files/file_operations.h"
#include "platform/files/file_system.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "scripts/changed_files.h"

namespace quarn {
namespace {

// The files that another holder keeps from the run, each once.
class HeldFiles {
 public:
  explicit HeldFiles(Context& context) : context_(context), kept_(context.locks) {}

  // A file that the run only reads must be free for writing now, as the write test says, unless it is read-only.
  void test(const Path& file) {
    if (context_.tables.is_temporary(file) || !file_exists(context_.files, file)) return;
    if (!is_read_only(context_.files, file) && testfilereadonly(context_, file)) note(file);
  }
  // A file that the run changes is kept for the run from the test on.
  void keep(const Path& file) {
    if (!context_.tables.is_temporary(file) && !kept_.keep(file)) note(file);
  }

  const std::vector<std::string>& names() const { return names_; }

 private:
  void note(const Path& file) {
    if (std::ranges::find(names_, file.text()) == names_.end()) names_.push_back(file.text());
  }

  Context& context_;
  KeptFiles kept_;
  std::vector<std::string> names_;
};

bool agreed(Engine& engine, const std::vector<ChangedFile>& changed) {
  if (changed.empty()) return true;
  std::vector<std::string> lines = {"将要变动如下数据表:"_gbk, "是否需要继续执行"_gbk};
  for (const ChangedFile& file : changed) lines.push_back(file.caption());
  return engine.host().ask({.text = join(lines, "\n")}) == Answer::Yes;
}

}  // namespace

bool run_script(Engine& engine, std::string_view script, std::string_view name, RunExtent extent,
                const std::function<void()>& starting) {
  Context& context = engine.context();
  const std::optional<RunFiles> files = files_of_run(engine, script);
  if (!files) return false;
  HeldFiles held(context);
  for (const Path& file : files->read) held.test(file);
  for (const ChangedFile& file : files->changed) held.keep(file.path);
  for (const Path& file : files->written) held.keep(file);
  if (!held.names().empty()) {
    context.host.message("不能运行:以下文件正被其他用户或程序使用"_gbk + "\n" + join(held.names(), "\n") + "\n" +
                             "请关闭相关文件后再运行"_gbk,
                         Icon::Warning);
    return false;
  }
  if (!agreed(engine, files->changed)) return false;
  if (starting) starting();
  return mpr_doprogram(engine, script, name, extent);
}

}  // namespace quarn
