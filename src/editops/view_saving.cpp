#include "editops/view_saving.h"

#include <algorithm>

#include "core/accessory/accessory_format.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/recent.h"
#include "core/settings/settings.h"
#include "core/workbook_export.h"
#include "editor/files/saving.h"
#include "editor/files/structure_text.h"
#include "editor/open_documents.h"
#include "editor/view_export.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/spreadsheet/text_formats.h"
#include "platform/spreadsheet/worksheet.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

using enum ExportType;

constexpr std::size_t kLongestTemplateName = 80;
constexpr std::size_t kDefaultTemplateNameCharacters = 120;

bool maketpldbf(const Document& document, const ExportRequest& request) {
  Context& context = document.context();
  const std::string name(trim_right(request.target));
  if (name.size() > kLongestTemplateName) {
    context.host.message("请减少模板名称字符数在80个之内"_gbk);
    return false;
  }
  std::vector<TableTemplate> templates = context.settings.jbxx_dbftpl;
  auto entry = std::ranges::find(templates, name, &TableTemplate::name);
  if (entry == templates.end()) {
    entry = templates.insert(entry, {.name = name});
  } else if (context.host.ask({.text = "已有相同名称的模板，确定覆盖??"_gbk}) != Answer::Yes) {
    return false;
  }
  entry->definition = structure_text(exported_structure(document).fields());
  if (request.extra) entry->definition += "\x01" + saveformula(stored_accessory(document));

  context.settings.jbxx_dbftpl.swap(templates);
  if (!savepointermem(context)) {
    context.settings.jbxx_dbftpl.swap(templates);
    context.host.message("无法保存系统设置,未存为模板:"_gbk + name);
    return false;
  }
  context.host.message("已存为模板:"_gbk + name);
  return true;
}

bool is_workbook(ExportType type) { return type == Workbook || type == Workbook5 || type == Workbook2; }

WorkbookFormat workbook_format(ExportType type) {
  if (type == Workbook5) return WorkbookFormat::Biff5;
  return type == Workbook2 ? WorkbookFormat::Biff2 : WorkbookFormat::Biff8;
}

struct Destination {
  Path file;            // for a folder, the table in it
  std::string sheet;    // what follows a workbook's name, from ">" on
  std::string told_as;  // in messages and the log
  bool replaces = true;
};

Destination destination_of(const Document& document, ExportType type, std::string_view typed) {
  FileSystem& files = document.context().files;
  if (type == Folder) {
    if (typed.ends_with('.')) typed.remove_suffix(1);
    const Path folder = files.locate(Path::from_text(typed));
    return {.file = files.locate(folder / document.file.editpredbf.name()),
            .told_as = "文件夹:"_gbk + folder.text() + "/",
            .replaces = false};
  }
  const std::size_t mark = is_workbook(type) ? std::min(find_text(typed, ">"), typed.size()) : typed.size();
  // A table gets its extension, a workbook the one its writer gives it; any other file is created as named.
  const Path named = Path::from_text(trim(typed.substr(0, mark)));
  const bool is_table = type == StandardTable || type == Dbase3Table || type == Version2Table;
  const Path file = is_table            ? named.with_default_extension("dbf")
                    : is_workbook(type) ? WorkbookTarget::parse(named.text()).file
                                        : named;
  Destination destination{.file = files.locate(file), .sheet = std::string(typed.substr(mark))};
  destination.told_as = destination.file.text() + destination.sheet;
  destination.replaces = WorkbookTarget::parse(destination.sheet).sheet.empty();
  return destination;
}

// The bytes of the types that are one plain file.
std::string file_bytes(const Table& records, const ExportRequest& request) {
  const Quotes quotes = request.extra ? Quotes::AroundTexts : Quotes::None;
  switch (request.type) {
    case CommaText:
      return delimited_text(records, ',', quotes);
    case TabText:
      return delimited_text(records, '\t', quotes);
    case BlankText:
      return delimited_text(records, ' ', quotes);
    case FixedText:
      return fixed_width_text(records);
    case Dif:
      return dif_text(records);
    case Csv:
      return csv_text(records);
    case Wk1:
      return worksheet_bytes(Sheet(records), WorksheetFormat::Wk1);
    case Wks:
      return worksheet_bytes(Sheet(records), WorksheetFormat::Wks);
    case Wr1:
      return worksheet_bytes(Sheet(records), WorksheetFormat::Wr1);
    case Wrk:
      return worksheet_bytes(Sheet(records), WorksheetFormat::Wrk);
    default:  // the program of Mod files exchanges them in this format too
      return sylk_text(Sheet(records));
  }
}

// The table goes last, so that it never names support tables that are not there.
void write_folder(Document& document, const Table& records, const Path& table) {
  Context& context = document.context();
  const FileLock lock = context.locks.acquire(table, Access::Exclusive);
  context.files.create_folders(table.parent());
  const AsCurrentEditor current(document);
  Accessory accessory = stored_accessory(document);
  int counter = 0;
  rewrite_set_references(accessory, [&](std::string_view text) {
    return saveformulareplacejljlist(document.engine(), text, counter, table.parent());
  });
  context.tables.write(table, records, {.accessory = saveformula(accessory), .held = &lock});
}

// Throws Error, but for a workbook's failure, which has been told and gives false.
bool write_records(Document& document, const Table& records, const ExportRequest& request, const Destination& to) {
  Context& context = document.context();
  if (!is_workbook(request.type) && sheet_target_start(request.target) != request.target.size()) {
    throw Error(ErrorCode::BadArgument, "只有电子表格类型才能存入工作表"_gbk);
  }
  const auto write_table = [&](TableVersion version) {
    const auto accessory = request.extra ? std::optional(saveformula(stored_accessory(document))) : std::nullopt;
    context.tables.write(to.file, records, {.version = version, .accessory = accessory});
    return true;
  };
  const auto write_workbook = [&](WorkbookFormat format) {
    return copydbftoxls(context, TableStore::name_of(to.file) + to.sheet, records, {.format = format});
  };
  switch (request.type) {
    case StandardTable:
      return write_table(TableVersion::Standard);
    case Dbase3Table:
      return write_table(TableVersion::Dbase3);
    case Version2Table:
      return write_table(TableVersion::Version2);
    case Workbook:
    case Workbook5:
    case Workbook2:
      return write_workbook(workbook_format(request.type));
    case Folder:
      write_folder(document, records, to.file);
      return true;
    default: {
      const FileLock lock = context.locks.acquire(to.file, Access::Exclusive);
      write_file(context.files, to.file, file_bytes(records, request));
      return true;
    }
  }
}

// What the log calls the format that was written, which for a workbook its name may decide.
std::string written_type_text(ExportType type, const Path& file) {
  const bool xlsx = is_workbook(type) && written_format(file, workbook_format(type)) == WorkbookFormat::Xlsx;
  return xlsx ? std::string(kXlsxFormatName) : description_of(type).log_text;
}

void announce(const Document& document, const ExportRequest& request, const Destination& to) {
  Context& context = document.context();
  context.host.message("已存为:"_gbk + to.told_as);
  log_event(context, document.file.editpredbf.text() + (request.marked_only ? "块"_gbk : "") + "另存至一个文件"_gbk +
                         to.told_as + "(" + written_type_text(request.type, to.file) + ")");
  remember_folder_of(context, to.file);
}

void write_and_report(Document& document, const ExportRequest& request, const Destination& to) {
  Context& context = document.context();
  ViewExport what = kSelectionAsSeen;
  what.marked_only = request.marked_only;
  std::string reason;
  context.executeready = true;
  try {
    if (write_records(document, savetodbf(document, what), request, to)) return announce(document, request, to);
  } catch (const Error& error) {
    reason = "\r\r" + error.text();
  }
  context.executeready = false;
  context.host.message("文件:"_gbk + to.told_as + "已经打开或不能写\r请关闭已打开的文件或存为另一个文件"_gbk + reason);
}

}  // namespace

bool export_view(Document& document, const ExportRequest& request) {
  Context& context = document.context();
  const std::string_view typed = trim(request.target);
  if (typed.empty()) {
    context.host.message("请录入文件名或存储名"_gbk);
    return false;
  }
  if (request.type == Template) return maketpldbf(document, request);
  if (ends_with(typed, ".ry", Case::Ignore) || ends_with(typed, ".del", Case::Ignore)) {
    context.host.message("不能另存为基本元素数据表或元素删除表。请先另存为其它文件然后改名即可"_gbk);
    return false;
  }

  const Destination destination = destination_of(document, request.type, typed);
  if (destination.replaces && file_exists(context.files, destination.file)) {
    const Answer answer = context.host.ask(
        {.text = "已存在文件"_gbk + destination.file.text() + "，是否覆盖？"_gbk, .buttons = Buttons::YesNoCancel});
    if (answer != Answer::Yes) return answer == Answer::No;
  }
  write_and_report(document, request, destination);
  return true;
}

std::string default_template_name(const Document& document) {
  std::vector<std::string> names;
  for (const Field& field : exported_structure(document).fields()) names.push_back(field.name);
  const std::string joined = join(names, "_");
  std::size_t size = 0;
  for (std::size_t count = 0; count < kDefaultTemplateNameCharacters && size < joined.size(); ++count) {
    size += char_size(joined, size);
  }
  return joined.substr(0, size);
}

}  // namespace quarn
