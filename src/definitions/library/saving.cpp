#include "definitions/library/saving.h"

#include <algorithm>

#include "core/files/file_tests.h"
#include "core/files/save_name.h"
#include "core/screen_log.h"
#include "core/settings/settings.h"
#include "definitions/library/definition_name.h"
#include "engine/library/definitions_file.h"
#include "platform/files/file_operations.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool say_nothing_saved(Context& context, const std::string& reason) {
  context.host.message(reason + "\n" + "所作的修改尚未保存"_gbk);
  return false;
}

void log_changes(const WorkingCopy& copy) {
  Context& context = copy.engine().context();
  context.host.wait_message("正在进行修改后的数值对比检测，请耐心等待"_gbk);
  for (const std::string& block : copy.change_report()) {
    screendisp(context, "时间:"_gbk + context.host.now().text() + "  " + block);
  }
  context.host.wait_message({});
}

// Writes library, the copy's own unless another is given, to target.
bool write_to(const WorkingCopy& copy, const Path& target, const DefinitionsLibrary* library = nullptr) {
  Context& context = copy.engine().context();
  if (target.empty()) return say_nothing_saved(context, "未指定文件名"_gbk);
  if (!write_definitions_file(context, target, library ? *library : copy.library())) {
    return say_nothing_saved(context, "无法形成字段条件记录集文件:"_gbk + target.text());
  }
  const Path configured = definitions_file(context);
  if (!configured.empty() && same_file(context.files, target, configured)) log_changes(copy);
  context.host.message("字段条件记录集文件"_gbk + target.text() + "已存"_gbk);
  return true;
}

// Each definition of library that used also holds takes the later of their dates of last use: the file knows only the
// uses before its last save, the library the program runs with those since.
template <typename Definition>
void keep_later_uses(std::vector<Definition>& definitions, const std::vector<Definition>& used) {
  for (Definition& definition : definitions) {
    const auto found = find_definition(used, definition_name(definition));
    if (found != used.end()) definition.last_used = std::max(definition.last_used, found->last_used);
  }
}

DefinitionsLibrary with_dates_of_use(DefinitionsLibrary library, const DefinitionsLibrary& used) {
  keep_later_uses(library.sets, used.sets);
  keep_later_uses(library.conditions, used.conditions);
  keep_later_uses(library.value_groupings, used.value_groupings);
  keep_later_uses(library.computed_fields, used.computed_fields);
  return library;
}

template <typename Definition>
bool has_later_use(const std::vector<Definition>& definitions, const std::vector<Definition>& stored) {
  return std::ranges::any_of(definitions, [&](const Definition& definition) {
    const auto found = find_definition(stored, definition_name(definition));
    return found != stored.end() && definition.last_used > found->last_used;
  });
}

// Whether library has used some definition since the date that stored gives it.
bool has_later_uses(const DefinitionsLibrary& library, const DefinitionsLibrary& stored) {
  return has_later_use(library.sets, stored.sets) || has_later_use(library.conditions, stored.conditions) ||
         has_later_use(library.value_groupings, stored.value_groupings) ||
         has_later_use(library.computed_fields, stored.computed_fields);
}

void offer_to_configure(Context& context, const Path& file) {
  if (context.host.ask({.text = "是否设定为本系统的分组条件记录集文件？"_gbk}) != Answer::Yes) return;
  // A bare name stays right when the data folder is moved.
  const bool in_data_folder = same_file(context.files, file.parent(), data_folder_in_use(context));
  context.settings.jbxx_fztjjljname = in_data_folder ? Path::from_native(file.native_name()) : file;
  if (!savepointermem(context)) context.host.message("系统设置未能保存，该设定只在本次运行中有效"_gbk);
}

}  // namespace

DefinitionsLibrary library_to_edit(Engine& engine) {
  const Path file = definitions_file(engine.context());
  if (file.empty()) {
    engine.report("注意系统参数设置中尚未指定分组条件记录集文件"_gbk);
  } else if (std::optional<DefinitionsLibrary> library = read_definitions_file(engine.context(), file)) {
    return with_dates_of_use(std::move(*library), engine.definitions());
  } else {
    engine.report("系统参数设置中的分组条件记录集："_gbk + file.text() + "文件目前无法打开"_gbk);
  }
  return engine.definitions();
}

DefinitionsLibrary library_after_editing(Context& context, const DefinitionsLibrary& edited) {
  return with_dates_of_use(load_configured_definitions(context), edited);
}

bool definitions_file_is_read_only(Context& context) {
  const Path file = definitions_file(context);
  return !file.empty() && file_exists(context.files, file) && testfilereadonly(context, file);
}

bool savetofztjjljfile(const WorkingCopy& copy, const DefinitionsFileChooser& choose) {
  Context& context = copy.engine().context();
  const Path configured = definitions_file(context);
  if (definitions_file_is_read_only(context)) {
    return say_nothing_saved(context, configured.text() + "为只读或正被使用，可另存为其它文件"_gbk);
  }
  if (!configured.empty()) return write_to(copy, configured);

  const Path target = chkfilename(context, choose("保存为"_gbk), "fztjjlj").file;
  if (!write_to(copy, target)) return false;
  offer_to_configure(context, target);
  return true;
}

bool keep_definitions(const WorkingCopy& copy, const DefinitionsFileChooser& choose) {
  if (copy.datachanged()) return savetofztjjljfile(copy, choose);
  Context& context = copy.engine().context();
  const Path configured = definitions_file(context);
  if (configured.empty() || definitions_file_is_read_only(context)) return true;
  const std::optional<DefinitionsLibrary> stored = read_definitions_file(context, configured);
  // A failure has been told, and costs no more than the dates: the definitions themselves are as the file has them.
  if (!stored || !has_later_uses(copy.library(), *stored)) return true;
  // The file as it is now, which another program may have saved since the manager opened, takes only the dates.
  const DefinitionsLibrary dated = with_dates_of_use(*stored, copy.library());
  write_to(copy, configured, &dated);
  return true;
}

bool save_definitions_as(const WorkingCopy& copy, const DefinitionsFileChooser& choose) {
  Context& context = copy.engine().context();
  const Path target = chkfilename(context, choose("另存为字段条件记录集文件"_gbk)).file;
  if (!write_to(copy, target)) return false;
  log_event(context, definitions_file(context).text() + "另存为一个字段文件记录集文件"_gbk + target.text());
  return true;
}

}  // namespace quarn
