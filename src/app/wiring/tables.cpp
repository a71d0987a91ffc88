// Opening tables and record sets in editors, the kinds of new table, and adding elements.

#include "editor/files/new_tables.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/editor/dialogs/element_dialog.h"
#include "ui/editor/table_editors.h"

namespace quarn {
namespace {

using NewTable = std::optional<TableToOpen>;

NewTable ask_for_plain_table(Shell& shell) {
  // The conversion below relies on the mask and the range, because std::stoi throws on a text that
  // does not begin with a number.
  const InputRequest request{.title = "请输入制表列数"_gbk,
                             .explanation = "暂设为每列均为字符型字段长度64。高级用法可使用“结构字串形成数据表”"_gbk,
                             .value = "1",
                             .shape = InputShape::Line,
                             .mask = "999",
                             .range = NumberRange{1, 250}};
  const std::optional<std::string> columns = inputform(shell, request);
  // A cancelled form and an empty answer both end without a table.
  if (!columns || columns->empty()) return {};
  return new_plain_table(shell.context, std::stoi(*columns));
}

// Only a missing answer ends here without a table. An empty text is still handed to
// createdbffilewithstring, whose result decides.
NewTable ask_for_structure(Shell& shell) {
  const std::string explanation =
      "字段名1 类型[(长度 [,小数位数])],字段名2 类型[(长度 [,小数位数])],...,"_gbk + "\n" +
      "本系统支持字段类型：C(字符型,长度<=254),N(数字型,长度<=20),M(备注型),D(日期型),T(日期时间型),L(逻辑型)"_gbk +
      "\n" + "例;姓名 C(8),金额 N(10,2),始工作时间 D,备注 M,是否新人 L,录入时间 T"_gbk + "\n";
  const std::optional<std::string> text =
      inputform(shell, {.title = "请录入表结构字段字串"_gbk, .explanation = explanation, .ok_caption = "确认"_gbk});
  return text ? createdbffilewithstring(shell.context, *text) : std::nullopt;
}

void wire_new_tables(Shell& shell, TableEditors& editors) {
  // The maker is copied into the handler, because this parameter does not outlive the call to
  // bind.
  const auto bind = [&](Command command, std::function<NewTable(Shell&)> make) {
    shell.commands.bind(command, [&shell, &editors, make] {
      // Comes before the maker, and so before the forms that two of the makers show.
      shell.windows.minicomputepointer();
      editors.open(make(shell));
    });
  };
  bind(Command::NewElementTable, [](Shell& shell) { return new_element_fields_table(shell.context); });
  bind(Command::NewDeductionTable, [](Shell& shell) { return new_supplement_table(shell.context); });
  bind(Command::NewPlainTable, ask_for_plain_table);
  bind(Command::NewTableFromStructure, ask_for_structure);
}

// These commands work on the document of the editor that is current when they run, not when they
// are bound.
void wire_current_table(Shell& shell, TableEditors& editors) {
  const auto bind = [&](Command command, std::function<void(const Document&)> use) {
    shell.commands.bind(command, [&editors, use] {
      EditorWindow* window = editors.current();
      // Without a current editor the command does nothing. The work runs inside operate, so that
      // the window has control over it.
      if (window) window->operate([&] { use(window->document()); });
    });
  };
  // Capturing by reference is sound here because editors and shell are references to objects
  // outside this function. A local variable captured in this way would be gone when the command
  // runs.
  bind(Command::ViewAsNewTable,
       [&](const Document& document) { editors.open(outtoanewactivedbf(document, EmptyColumns::Keep)); });
  bind(Command::ViewAsNewTableWithoutEmptyColumns,
       [&](const Document& document) { editors.open(outtoanewactivedbf(document, EmptyColumns::Drop)); });
  bind(Command::CopyStructure,
       [&](const Document& document) { editors.open(new_table_like(document, WithAccessory::No)); });
  bind(Command::CopyStructureWithAccessory,
       [&](const Document& document) { editors.open(new_table_like(document, WithAccessory::Yes)); });
  // copyappinfotodbf picks the filter and the title, and this callback adds the context that the
  // file dialog needs.
  bind(Command::CopyAccessory, [&](const Document& document) {
    copyappinfotodbf(document, [&](auto filter, auto title) { return predirgetfile(shell.context, filter, title); });
  });
}

}  // namespace

// The services take paths and expressions only, so their callers need not know TableEditors.
void wire_tables(Shell& shell) {
  TableEditors& editors = TableEditors::of(shell);
  shell.services.open_table = [&editors](const Path& file) { editors.open_file(file); };
  shell.services.open_record_set = [&editors](std::string_view expression) { editors.open_record_set(expression); };
  shell.services.edit_table_modally = [&editors](const Path& file) { editors.edit_modally(file); };
  shell.services.checkjbxx_keymaxvalue = [&shell] { return checkjbxx_keymaxvalue(shell.context); };
  shell.commands.bind(Command::AddElements, [&shell, &editors] {
    // The result of addjbry may be empty, and then nothing is added. Otherwise it is moved on, as
    // it is not needed again.
    if (auto adding = addjbry(editors.documents())) addelement(shell.context, std::move(*adding));
  });
  wire_new_tables(shell, editors);
  wire_current_table(shell, editors);
}

}  // namespace quarn
