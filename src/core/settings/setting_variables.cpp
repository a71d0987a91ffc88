/*
 * Ties each setting's name to a pair of functions that read and write the member itself,
 * converting through the overloads of setting_forms. The tables for the installation, the data
 * folder and the run state are merged into one map, through which SettingVariables answers the
 * language. Nothing is cached: a read converts the member's present content, and a write changes
 * it directly, so the Context must outlive the map.
 */
#include "core/settings/setting_variables.h"

#include "core/settings/setting_forms.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

// member is a reference to the setting, or a form that holds one.
template <typename Member>
NamedSetting named(std::string_view name, Member&& member) {
  // For a plain setting Member is deduced as a reference type, so the tuple holds a reference and
  // no copy. A form such as AsFolder is a temporary and is held by value, but the reference inside
  // it still leads to the setting. Copying the functions therefore keeps them bound to the same
  // member.
  const std::tuple<Member> held(member);
  return {name, [held] { return to_variable(std::get<0>(held)); },
          [held](const Variable& content) { from_variable(content, std::get<0>(held)); }};
}

// Only set is replaced; get goes on showing the present value. The name is copied into the
// function for use in the message.
NamedSetting read_only(NamedSetting setting) {
  setting.set = [name = std::string(setting.name)](const Variable&) {
    throw Error(ErrorCode::ReadOnly, "不能改变系统变量"_gbk + name);
  };
  return setting;
}

// Two of these names show the same program folder. Only executeready can be assigned.
std::vector<NamedSetting> run_state_by_name(Context& context) {
  return {
      named("executeready", context.executeready),
      read_only(named("currentprogramdir", AsFolder{context.folders.program})),
      read_only(named("oldfromdir52003", AsFolder{context.folders.program})),
      read_only(named("sdffilename", context.sdffilename)),
  };
}

}  // namespace

// The folders are wrapped in AsFolder so that they are written with a final slash; a bare Path
// would choose the overload that leaves the text as it is.
std::vector<NamedSetting> installation_settings_by_name(InstallationSettings& settings) {
  return {
      named("jb_dir", AsFolder{settings.jb_dir}),
      named("jb_screenlwth", settings.jb_screenlwth),
      named("jb_openedfile", settings.jb_openedfile),
      named("jb_dirfreq", settings.jb_dirfreq),
      named("jb_workrecorddir", AsFolder{settings.jb_workrecorddir}),
      named("jb_addpopbar4", settings.jb_addpopbar4),
      named("jb_bkf", settings.jb_bkf),
      named("jb_task", settings.jb_task),
      named("jb_taskchanged", settings.jb_taskchanged),
      named("jb_taskkey", settings.jb_taskkey),
      named("jb_notepad", settings.jb_notepad),
      named("jb_inputformfontsize", settings.jb_inputformfontsize),
  };
}

// The widths are wrapped in AsDigits, as a bare int would be written as a number instead of a
// text.
std::vector<NamedSetting> data_folder_settings_by_name(DataFolderSettings& settings) {
  return {
      named("jbxx_dir", AsFolder{settings.jbxx_dir}),
      named("jbxx_basiccaption", settings.jbxx_basiccaption),
      named("jbxx_recordname", settings.jbxx_recordname),
      named("jbxx_recordnamelen", AsDigits{settings.jbxx_recordnamelen}),
      named("jbxx_key", settings.jbxx_key),
      named("jbxx_keylen", AsDigits{settings.jbxx_keylen}),
      named("jbxx_autocreatekey", settings.jbxx_autocreatekey),
      named("jbxx_keyvalueprefix", settings.jbxx_keyvalueprefix),
      named("jbxx_keyvaluemin", settings.jbxx_keyvaluemin),
      named("jbxx_keyvaluemax", settings.jbxx_keyvaluemax),
      named("jbxx_keynewvalue", settings.jbxx_keynewvalue),
      named("jbxx_basicinput0", settings.jbxx_basicinput0),
      named("jbxx_recordkeytodbf", settings.jbxx_recordkeytodbf),
      named("jbxx_fztjjljname", settings.jbxx_fztjjljname),
      named("jbxx_keyinputmacro", settings.jbxx_keyinputmacro),
      named("jbxx_addpopbar0", settings.jbxx_addpopbar0),
      named("jbxx_addpopbar1", settings.jbxx_addpopbar1),
      named("jbxx_addpopbar2", settings.jbxx_addpopbar2),
      named("jbxx_addpopbar3", settings.jbxx_addpopbar3),
      named("jbxx_backcolor", settings.jbxx_backcolor),
      named("jbxx_backcolor1", settings.jbxx_backcolor1),
      named("jbxx_backcolor2", settings.jbxx_backcolor2),
      named("jbxx_backfontsize", settings.jbxx_backfontsize),
      named("jbxx_makepfontsize", settings.jbxx_makepfontsize),
      named("jbxx_predir", AsFolder{settings.jbxx_predir}),
      named("jbxx_dbftpl", settings.jbxx_dbftpl),
  };
}

SettingVariables::SettingVariables(Context& context) {
  for (const auto& group : {installation_settings_by_name(context.settings),
                            data_folder_settings_by_name(context.settings), run_state_by_name(context)}) {
    for (const NamedSetting& setting : group) variables_.emplace(setting.name, setting);
  }
  // A relative data folder that a formula or a script sets stands in the program folder, so that the names joined to
  // it and the names taken in it reach the same files.
  NamedSetting& data_folder = variables_.at("jbxx_dir");
  // The plain setter is moved into the new function before that function takes its place. It runs
  // first, so a value of the wrong type throws before the folder is touched.
  data_folder.set = [&context, set = std::move(data_folder.set)](const Variable& content) {
    set(content);
    Path& folder = context.settings.jbxx_dir;
    // With the program folder "/opt/app", the text "data" becomes "/opt/app/data". An empty folder
    // stays empty and is not turned into the program folder.
    if (!folder.empty() && !folder.is_absolute()) folder = context.folders.program / folder;
  };
}

// An unknown name gives nothing here, whereas set() throws std::out_of_range for it.
std::optional<Variable> SettingVariables::get(std::string_view name) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) return std::nullopt;
  return found->second.get();
}

void SettingVariables::set(std::string_view name, const Variable& content) { variables_.at(name).set(content); }

}  // namespace quarn
