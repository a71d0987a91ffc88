/*
 * Builds the tree of menu entries once and fills the window's menu bar with it. An entry joins a
 * caption to an action, a rule that says when it is enabled, and perhaps a key. Actions call a
 * function on the shell, run a command through the shell's command table, or act on the main
 * window or the program's end. The table object lives only while the tree is made, so its lambdas
 * capture the shell and the window themselves.
 */
#include "app/main_menu.h"

#include <QMenuBar>
#include <QStatusBar>

#include "app/list_menus.h"
#include "app/menu_actions.h"
#include "app/menu_rules.h"
#include "core/custom_functions.h"
#include "ui/core/input_form.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/settings_dialog.h"
#include "ui/core/text_viewer.h"
#include "ui/widgets/menus.h"

namespace quarn {
namespace {

using namespace menu_rules;

// Makes the table of pads and bars. What it makes refers to the shell and the window, not to this object.
class MenuTable {
 public:
  // Keeps only references, end included, so the caller's struct must live until the bars are made.
  // An action that is needed later is copied out of it.
  MenuTable(Shell& shell, MainWindow& window, const EndActions& end) : shell_(shell), window_(window), end_(end) {}

  MenuEntries pads() const;

 private:
  MenuEntries file_bars() const;
  MenuEntries new_table_bars() const;
  MenuEntries settings_bars() const;
  MenuEntries toolbox_bars() const;
  MenuEntries table_bars() const;
  MenuEntries arrangement_bars() const;
  MenuEntries help_bars() const;

  // Binds a rule to this shell. The result asks the rule afresh at each call, so a bar follows the
  // state of the program and not the state when the menu was built. The capture names the shell
  // itself, because capturing this would dangle once the table is gone.
  MenuRule when(ShellRule rule) const {
    return [&shell = shell_, rule] { return rule(shell); };
  }
  // For bars that are carried out by a function or lambda taking the shell; a Command selects the
  // overload below.
  MenuEntry bar(std::string caption, std::function<void(Shell&)> action, ShellRule rule = always,
                std::string key = {}) const {
    return {std::move(caption), [&shell = shell_, action] { action(shell); }, when(rule), std::move(key)};
  }
  // The command is looked up when the bar is chosen, so the menu may be built before the command
  // is bound.
  MenuEntry bar(std::string caption, Command command, ShellRule rule = always, std::string key = {}) const {
    return {std::move(caption), [&shell = shell_, command] { shell.commands.run(command); }, when(rule),
            std::move(key)};
  }
  // A history pad is closed off while definitions are open unless the caller passes another rule,
  // as the folder history does with always. The lambda keeps the kind by value and asks
  // history_bars for the current entries.
  MenuEntry history_pad(std::string caption, HistoryKind kind, ShellRule rule = outside_definitions) const {
    return built_menu(
        std::move(caption), [&shell = shell_, kind] { return history_bars(shell, kind); }, when(rule));
  }
  // May be empty. Captions joined from it are copies, so they do not follow a later change of the
  // setting.
  const std::string& element() const { return shell_.context.settings.jbxx_basiccaption; }

  Shell& shell_;
  MainWindow& window_;
  const EndActions& end_;
};

// Gives a key to an entry whose maker takes none, such as sub_menu or history_pad. Taking and
// returning the entry by value lets the call stand inside an initializer list.
MenuEntry with_key(MenuEntry entry, std::string key) {
  entry.key = std::move(key);
  return entry;
}

// The same for a hint, which bar has no parameter for. It wraps a finished bar and leaves its rule
// and key as they are.
MenuEntry with_hint(MenuEntry entry, std::string hint) {
  entry.hint = std::move(hint);
  return entry;
}

MenuEntries MenuTable::pads() const {
  const MenuRule usually = when(outside_definitions);
  // Pads that share the usual rule get their own copies of it. The window and favourites pads
  // combine fixed entries, made once here, with a build function that lists what is there at the
  // time. The folder history replaces the default rule of history_pad, so it stays enabled while
  // definitions are open.
  return {
      with_key(sub_menu("数据/过程/查询文件(\\<M)"_gbk, file_bars(), usually), "Ctrl+M"),
      sub_menu("设置定义"_gbk, settings_bars(), usually),
      sub_menu("工具箱"_gbk, toolbox_bars(), usually),
      sub_menu("数据表操作"_gbk, table_bars()),
      history_pad("历史记录集"_gbk, HistoryKind::RecordSets),
      history_pad("历史数据表"_gbk, HistoryKind::Tables),
      history_pad("历史脚本程序"_gbk, HistoryKind::Scripts),
      history_pad("历史查询"_gbk, HistoryKind::Queries),
      {.caption = "      窗口         "_gbk,
       .enabled = usually,
       .entries = {sub_menu("重排窗口"_gbk, arrangement_bars()), menu_separator()},
       .build = [&windows = shell_.windows] { return window_bars(windows); }},
      sub_menu("====帮助===="_gbk, help_bars()),
      {.caption = "常用目录(文件、记录集)"_gbk,
       .entries = {bar("常用目录(文件、记录集)设置"_gbk, Command::EditFavourites), menu_separator()},
       .build = [&shell = shell_] { return createpopupdirfreq(shell); }},
      with_key(history_pad("历史文件夹(\\<L)"_gbk, HistoryKind::Folders, always), "Ctrl+L"),
  };
}

MenuEntries MenuTable::file_bars() const {
  const auto new_record_set = [](Shell& shell) { shell.services.open_record_set(""); };
  const auto open = [](Shell& shell) { openafile(shell, "", {.all_files_first = true}); };
  // Uses the current window without a null test. That holds because the bar is enabled by
  // can_save, which is true only when there is a current document; save_as and close rely on
  // can_save_as and document_in_front in the same way. A looser rule on one of these bars would
  // need a test here.
  const auto save = [](Shell& shell) { shell.windows.curef()->savefile(); };
  // The document is fetched before minicomputepointer runs, so the save goes to the one that was
  // current when the bar was chosen, whatever that call does to the choice of current window.
  const auto save_as = [](Shell& shell) {
    DocumentWindow* document = shell.windows.curef();
    shell.windows.minicomputepointer();
    document->savetoanotherfile();
  };
  const auto close = [](Shell& shell) { shell.windows.curef()->close(); };
  const auto close_all = [](Shell& shell) { shell.windows.releaseallwindows(); };
  return {
      bar("新建记录集表达式"_gbk, new_record_set),
      with_key(sub_menu("新建数据表(\\<N)..."_gbk, new_table_bars()), "Ctrl+N"),
      bar("新建过程脚本程序"_gbk, Command::NewScript),
      bar("新建单记录集查询"_gbk, Command::NewQuery),
      bar("新建双记录集记录的对比查询"_gbk, Command::NewComparison),
      menu_separator(),
      bar("文件（近期文件)搜寻查找"_gbk, Command::SearchFiles),
      with_hint(bar("打开文件(\\<O)"_gbk, open, always, "Ctrl+O"), "打开已有文件"_gbk),
      bar("活动窗口属性"_gbk, show_window_properties, document_in_front),
      with_hint(bar("保存(\\<S)"_gbk, save, can_save, "Ctrl+S"), "保存当前改动了的文件"_gbk),
      with_hint(bar("(所见记录)导出另存..."_gbk, save_as, can_save_as, "Ctrl+W"), "用新文件名保存当前改动了的文件"_gbk),
      menu_separator(),
      with_hint(bar("关闭(\\<Q)"_gbk, close, document_in_front, "Ctrl+Q"), "关闭当前文件"_gbk),
      with_hint(bar("全部关闭"_gbk, close_all, has_current), "全部关闭窗口"_gbk),
      {"退出"_gbk, end_.exit, when(can_exit)},
  };
}

MenuEntries MenuTable::new_table_bars() const {
  // With no word set, the captions read 一般元素数据表 and 非元素数据表. With the word 职工 they would read
  // 一般职工数据表 and 非职工数据表.
  const std::string& word = element().empty() ? "元素"_gbk : element();
  return {
      bar("使用模板文件"_gbk, Command::NewTableFromTemplate, has_templates),
      menu_separator(),
      bar("一般"_gbk + word + "数据表"_gbk, Command::NewElementTable, can_make_element_table),
      bar("非"_gbk + word + "数据表"_gbk, Command::NewPlainTable),
      menu_separator(),
      bar("(" + element() + ")应补或应扣数据表"_gbk, Command::NewDeductionTable, can_make_element_table),
      menu_separator(),
      bar("导入自电子表格工作表"_gbk, Command::ImportWorksheet, can_import),
      bar("使用结构字串生成数据表"_gbk, Command::NewTableFromStructure),
  };
}

MenuEntries MenuTable::settings_bars() const {
  // Copies the action, because end_ only refers to the caller's struct and the bar is chosen much
  // later. The program ends only on RestartNeeded; another outcome leaves it running. The rule
  // no_document_open on this bar means that no document is open when that happens.
  const auto system_settings = [end_at_once = end_.end_at_once](Shell& shell) {
    if (run_settings_dialog(shell) == SettingsOutcome::RestartNeeded) end_at_once();
  };
  // Passes Create, where the script history passes Report: the functions file may be opened here
  // before it exists.
  const auto edit_functions = [](Shell& shell) {
    shell.services.openprogram(custom_function_file(shell.context), MissingFile::Create);
  };
  return {
      bar("背景底色"_gbk, choose_background),
      bar("当前窗口内字型大小"_gbk, choose_font_size, can_choose_font_size),
      bar("快捷录入字符串设置"_gbk, edit_text_templates),
      menu_separator(),
      bar("设置系统运行日志(屏幕记录文本)所在目录"_gbk, configjb_workrecorddir),
      bar("系统设置"_gbk, system_settings, no_document_open),
      bar("记录集/条件/扩展字段之定义编缉"_gbk, Command::EditDefinitions, can_edit_definitions),
      bar("编缉自定义函数文件"_gbk, edit_functions),
      menu_separator(),
      bar("增加"_gbk + element() + "至某元素数据表中"_gbk, Command::AddElements, can_add_elements),
  };
}

MenuEntries MenuTable::toolbox_bars() const {
  // Reads the service at the moment of the call, so wire_desk_tools may set it after the menu has
  // been built.
  const auto calculator = [](Shell& shell) { shell.services.docomputenumber(""); };
  const auto notepad = [](Shell& shell) { editnotepad(shell); };
  return {
      bar("累加式回车计算器（含数据整理功能）"_gbk, calculator, always, "F1"),
      bar("即时记录/任务提醒器"_gbk, Command::TaskReminder),
      bar("便签记事本(在编缉记录集表达式的表单中需右键调出)"_gbk, notepad, always, "F12"),
      bar("(文件目录)信息批量替换快手"_gbk, Command::NameReplacer),
      menu_separator(),
      bar("备份压缩"_gbk, Command::Backup),
      bar("解包文件"_gbk, Command::Restore),
  };
}

// The bars with table_is_current ask only which document is current, not whether it is the active
// window. Unlike those with document_in_front, they remain enabled while a tool window lies in
// front of the table.
MenuEntries MenuTable::table_bars() const {
  return {
      bar("简易汇总某数据表至屏幕"_gbk, Command::SummarizeTable, always, "F4"),
      bar("汇总("_gbk + element() + ")某应补应扣数据表"_gbk, Command::SummarizeDeductions, has_data_folder),
      menu_separator(),
      bar("所见(选)表记录输出为打开的数据表"_gbk, Command::ViewAsNewTable, table_is_current, "F9"),
      bar("所见(选)表记录删除空列后输出为打开的数据表"_gbk, Command::ViewAsNewTableWithoutEmptyColumns,
          table_is_current),
      menu_separator(),
      bar("把当前编缉表中(所选列)表头结构拷为新表表头(无附加定义)"_gbk, Command::CopyStructure, table_is_current),
      bar("把当前编缉表中表头结构拷为新表表头(有附加定义公式源表备注)"_gbk, Command::CopyStructureWithAccessory,
          table_is_current),
      menu_separator(),
      bar("删除某数据表所有空列生成新表(请提前备份该数据表)"_gbk, Command::DeleteEmptyColumns),
      bar("当前表的附加信息复制至某文件"_gbk, Command::CopyAccessory, table_is_current),
  };
}

MenuEntries MenuTable::arrangement_bars() const {
  // A function that makes actions: arrange(Arrangement::Cascade) returns a lambda that holds that
  // value and takes the shell, which is the form that bar expects.
  const auto arrange = [](Arrangement arrangement) {
    return [arrangement](Shell& shell) { shell.windows.rearrangewindows(arrangement); };
  };
  // The two strip bars act on the main window and need no shell, so they are written as plain
  // entries instead of going through bar. They capture the window by reference, which must outlive
  // the menu.
  return {
      {.caption = "系统窗口右立(\\<P)..."_gbk,
       .action = [&window = window_] { window.become_right_strip(); },
       .key = "Ctrl+P"},
      {.caption = "系统窗口上贴(\\<U)..."_gbk,
       .action = [&window = window_] { window.become_top_strip(); },
       .key = "Ctrl+U"},
      menu_separator(),
      bar("层叠"_gbk, arrange(Arrangement::Cascade)),
      bar("竖排"_gbk, arrange(Arrangement::SideBySide)),
      bar("横排"_gbk, arrange(Arrangement::Stacked)),
  };
}

MenuEntries MenuTable::help_bars() const {
  // Makes one action for each viewer mode, as arrange does for arrangements. The three log bars
  // differ only in this mode and share the rule that a run-log folder is set.
  const auto view = [](ViewerMode mode) { return [mode](Shell& shell) { view_run_logs(shell, mode); }; };
  return {
      {"帮助"_gbk, show_help},
      {"关于"_gbk, show_about},
      menu_separator(),
      bar("查看运行日志（可多个合并查看)"_gbk, view(ViewerMode::AllLines), has_run_log),
      bar("抽提若干运行日志中的任务计划完成(即时记)情况"_gbk, view(ViewerMode::Records), has_run_log),
      bar("抽提若干运行日志中的任务计划完成(即时记)情况并按标签词分组查看"_gbk, view(ViewerMode::RecordsByLabel),
          has_run_log),
  };
}

}  // namespace

void quarnmainmenu(Shell& shell, MainWindow& window, const EndActions& end) {
  // The MenuTable is a temporary that is gone after this statement. The entries stay valid because
  // they refer to the shell and the window, or hold copies.
  fill_menu_bar(window.menuBar(), MenuTable(shell, window, end).pads());
  window.statusBar()->setSizeGripEnabled(false);
  // This key belongs to no bar, so it is attached to the window itself.
  add_hot_key(&window, "Ctrl+Tab", [&shell] { shell.windows.changeintonextwindow(); });
}

}  // namespace quarn
