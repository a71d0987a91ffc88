/*
 * Settles where the output of a query goes, checks that it may be replaced, evaluates the record
 * set, hands it to a writer and reports the outcome. Each call of outprint makes one QueryRun,
 * whose run() keeps a fixed order: questions first, then write() inside run_step, then the reports
 * and the closing work on tables and texts. The reports read output_ and no_folder_ as write()
 * left them, so they cannot come before it. A run that ends early goes through stop(), except a
 * silent one that found no records.
 */
#include "queries/outprint.h"

#include "core/files/file_tests.h"
#include "core/host.h"
#include "core/screen_log.h"
#include "core/text/set_references.h"
#include "core/workbook_export.h"
#include "engine/failure.h"
#include "engine/record_sets.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"
#include "queries/output/card_listing.h"
#include "queries/output/cross_table.h"
#include "queries/output/group_folder.h"
#include "queries/output/report_text.h"
#include "queries/output/run_steps.h"
#include "queries/query_options.h"

namespace quarn {
namespace {

constexpr std::string_view kRoutine = "outprint";

// A blank name becomes one on the desktop: a temporary folder for a query that writes a folder,
// otherwise a file with the extension of the style. A name that stands for the screen is swapped
// for the screen file's name afterwards. The extension is handed on for single files only, since a
// folder name must not gain one.
OutputFile output_of(Context& context, const QuerySettings& query) {
  const std::string_view extension = output_style(query) == OutputStyle::CrossTable ? "XLS" : "TXT";
  std::string name(trim(query.cx_scwjm));
  if (name.empty()) {
    name = (writes_folder(query) ? desktoptempfile(context) : desktop_output_file(context, extension)).text();
  }
  if (names_screen(name)) name = screen_file_name(context);
  if (writes_folder(query)) return OutputFile(context, name);
  return OutputFile(context, name, extension);
}

// Whether the records go out just as they are.
bool is_ungrouped(const QuerySettings& query) {
  if (output_style(query) == OutputStyle::CrossTable) {
    return is_blank(query.cx_btfzzd + query.cx_bjfzzd + query.cx_bthjzd);
  }
  // The comparison depends on the order in which the PrintMode values are declared: a mode after
  // FilePerGroup makes the query a grouped one even when it names no fields at all. Joining the
  // lists tests in one go that each of them is blank.
  return is_blank(query.cx_fzhzzd + query.cx_sczd + query.cx_hjzd) && print_mode(query) <= PrintMode::FilePerGroup;
}

std::string format_note(OutputKind kind, const Path& file) {
  if (kind == OutputKind::Text) return "(文本格式)"_gbk;
  if (kind == OutputKind::Table) return "(标准格式数据表格式)"_gbk;
  const bool xlsx = written_format(file, WorkbookFormat::Biff8) == WorkbookFormat::Xlsx;
  return "(电子表格"_gbk + (xlsx ? std::string(kXlsxFormatName) : "excel95-2000") + "格式)"_gbk;
}

std::string fields_line(const std::string& label, const std::string& fields) {
  return is_blank(fields) ? "" : label + fields + kCrLf;
}

// Records that are not grouped go into one file, so their output name may also be that of a file: it stands for a
// folder only when one of that name exists or it ends as a folder does. No name at all is the desktop's TEMP folder.
bool names_folder(Context& context, const QuerySettings& query, const Path& output) {
  if (!writes_folder(query)) return false;
  const std::string_view typed = trim(query.cx_scwjm);
  if (!is_ungrouped(query) || typed.empty()) return true;
  return typed.ends_with('\\') || typed.ends_with('/') || typed.ends_with(':') || folder_exists(context.files, output);
}

// Where a folder is made for the output, which for records that are not grouped it never is, but on the desktop.
bool makes_folder(const QuerySettings& query) { return !is_ungrouped(query) || is_blank(query.cx_scwjm); }

// Holds the state of one run. query_ is a copy because its title is trimmed, while run_ is a
// reference, so the OutputRun must outlive this object. Members are initialised in the order of
// their declaration: output_ needs context_, and into_folder_ needs output_, so these must stay in
// that order.
class QueryRun {
 public:
  QueryRun(Engine& engine, const QuerySettings& query, const OutputRun& run)
      : engine_(engine),
        context_(engine.context()),
        query_(query),
        run_(run),
        output_(output_of(context_, query)),
        into_folder_(names_folder(context_, query, output_.file())) {
    query_.cx_btm = trim(query.cx_btm);
    if (!run.interactive) output_.ask_nothing();
  }

  std::optional<Path> run() {
    if (!may_replace_output()) return stop();
    if (run_.interactive && names_table()) output_.carry_accessory();

    context_.host.wait_message("正在处理数据，请耐心等候"_gbk);
    // Stays empty both when there are no records and when the step did not complete. Only together
    // with completed can the two cases be told apart.
    std::optional<OutputKind> written;
    const bool completed = run_step(context_, kRoutine, [&] { written = write(); });
    context_.host.wait_message("");
    if (completed && !written) return report_no_records();

    if (!completed && tells_no_file()) {
      context_.host.message(output_.goes_to_screen() ? not_shown_on_screen() : "未形成文件"_gbk + output_.name());
    }
    if (completed && run_.interactive) report_success(*written);
    if (names_table() && !table_is_editable(completed)) return stop();
    if (!completed || (written == OutputKind::Text && !finish_text())) return stop();
    if (!run_.interactive) {
      screendisp(context_, "按要求将记录集<<"_gbk + query_.cx_jlj + ">>查询"_gbk + output_.told("输出为"_gbk) + kCrLf);
    }
    // A silent run gives no path even on success, so its caller has to look at executeready to
    // learn of a failure.
    return run_.interactive && names_table() ? std::optional(output_.file()) : std::nullopt;
  }

 private:
  // Goes by the name of the output, not by what was written, so it can be asked before write() has
  // run.
  bool names_table() const { return output_.kind() == OutputKind::Table && !writes_folder(query_); }

  // Records written as they are fail only where their writer reports it, and a folder that cannot be made is told as
  // such; a cross table tells the user at the screen, and a card listing a script's user too.
  bool tells_no_file() const {
    if (is_ungrouped(query_) || no_folder_) return false;
    return run_.interactive || output_style(query_) == OutputStyle::CardListing;
  }

  std::nullopt_t stop() {
    context_.executeready = false;
    return std::nullopt;
  }

  bool may_replace_output() const {
    const std::string name = output_.file().text();
    if (output_.in_use()) {
      context_.host.message("文件"_gbk + name + "正在使用中，请退出再生成"_gbk);
      return false;
    }
    // A file in use stops silent runs as well, but only an interactive run is asked about
    // replacing an existing one; a silent run goes on and replaces it.
    if (!run_.interactive || !output_.exists()) return true;
    const std::string question = "已存在此文件："_gbk + name + "\n" + "是否改变该文件"_gbk;
    return context_.host.ask({.text = question, .default_answer = Answer::No}) == Answer::Yes;
  }

  Table source_records() const {
    const Table all =
        run_.interactive && run_.flk ? *run_.flk : or_fail(evaluate_record_set(engine_, "<<" + query_.cx_jlj + ">>"));
    const Rows undeleted = all.undeleted_rows();
    // Copies rows only when some are deleted: of 10 rows with 2 deleted, a table of 8 is picked,
    // while a table without deleted rows is passed on whole.
    return undeleted.size() == all.row_count() ? all : all.pick(undeleted);
  }

  // Nothing when there are no records.
  std::optional<OutputKind> write() {
    const Table source = source_records();
    if (source.row_count() == 0) return std::nullopt;
    // Comes after the test for records, so that a query that finds nothing leaves no new folder
    // behind. no_folder_ is set before the throw because tells_no_file() reads it once the step
    // has ended, to avoid a second message.
    if (into_folder_ && makes_folder(query_) && !testmddirectory(context_, output_.file())) {
      no_folder_ = true;
      throw Failed();
    }
    if (is_ungrouped(query_)) return write_ungrouped(source);
    if (output_style(query_) == OutputStyle::CrossTable) {
      // The cross table writer gets a copy to work on, so output_ still describes the requested
      // output when the reports use it.
      OutputFile output = output_;
      return make2table(engine_, source, query_, output);
    }
    return makecard(engine_, source, query_, output_);
  }

  OutputKind write_ungrouped(const Table& source) {
    // From here on output_ is the file inside the folder, so the writers below and the later
    // messages name that file. into_folder_ keeps its value and still tells finish_text() that the
    // file lies in a folder.
    if (into_folder_) output_ = GroupFolder(context_, output_.file()).file_for("");
    if (output_.kind() == OutputKind::Table) return output_.write_table(source);
    if (output_.kind() != OutputKind::Text) return output_.write_workbook(source);
    const bool cards = output_style(query_) == OutputStyle::CardListing;
    return output_.write_text(cards ? listtocardtxt(source) : listing_text(context_, source));
  }

  std::nullopt_t report_no_records() {
    if (!run_.interactive) {
      screendisp(context_, "不存在记录"_gbk);
      return std::nullopt;
    }
    // Only the interactive branch clears executeready. For a silent run an empty record set is no
    // failure, and a script can go on.
    context_.host.message("不存在符合条件的记录，无必要再统计"_gbk);
    return stop();
  }

  void report_success(OutputKind kind) const {
    if (is_ungrouped(query_)) {
      const std::string note = output_.goes_to_screen() ? "" : format_note(kind, output_.file());
      screendisp(context_, "记录集:"_gbk + query_.cx_jlj + kCrLf + output_.told("已输出文件:"_gbk) + note);
      context_.host.message(output_.told("已输出为"_gbk));
    } else if (output_style(query_) == OutputStyle::CrossTable) {
      report_cross_table();
    } else {
      report_card_listing();
    }
  }

  std::string source_line() const {
    const bool is_editors_view = query_.cx_jlj == "<<" + visible_records_set_name() + ">>";
    return (is_editors_view ? query_.cx_btm : "记录集:"_gbk + query_.cx_jlj) + kCrLf;
  }

  void report_cross_table() const {
    // Without a desktop the file lies in the home folder, which its full name shows.
    const bool on_desktop = is_blank(query_.cx_scwjm) && context_.folders.has_desktop;
    context_.host.message(on_desktop ? "已输出文件"_gbk + output_.file().name() + "到桌面上"_gbk
                                     : output_.told("已输出文件"_gbk));
    const std::string order = query_.cx_dybym & kRowsInFirstAppearance ? "(压缩式分组)"_gbk : "";
    screendisp(context_, source_line() + fields_line("***表肩分组字段"_gbk + order + ":", query_.cx_bjfzzd) +
                             fields_line("***表头分组字段:"_gbk, query_.cx_btfzzd) +
                             fields_line("***表体合计字段:"_gbk, query_.cx_bthjzd) + output_.told("输出文件为:"_gbk) +
                             kCrLf);
  }

  void report_card_listing() const {
    const std::string outcome = writes_folder(query_) ? "已将文件形成至路径  "_gbk + output_.name() + " 之中"_gbk
                                                      : output_.told("已输出文件"_gbk);
    context_.host.message(outcome);
    // Indexed by the numeric value of GroupingOrder, so the texts must stay in the order of its
    // values, and a new value needs a text here.
    const std::string orders[] = {"", "(自然分组)"_gbk, "(压缩分组)"_gbk, "(重新分组)"_gbk};
    const std::string& order = orders[static_cast<int>(grouping_order(query_))];
    screendisp(context_, source_line() + fields_line("**分组字段"_gbk + order + ":", query_.cx_fzhzzd) +
                             "**输出字段:"_gbk + query_.cx_sczd + kCrLf + "**合计字段:"_gbk + query_.cx_hjzd + kCrLf +
                             "****" + outcome + kCrLf);
  }

  // Says so when the table cannot be opened for writing. A failed run that left no table has told its cause already.
  bool table_is_editable(bool completed) const {
    if (!testfilereadonly(context_, output_.file())) return true;
    if (!completed && !output_.exists()) return false;
    context_.host.message("不能编缉该文件:"_gbk + output_.name() + "可能该文件正被使用或只读或路径不存在"_gbk);
    return false;
  }

  // Ends a text file of its own with the source of its records, and presents it.
  bool finish_text() const {
    // True means that nothing is left to do or that all went well; only a failed append gives
    // false. Text written under a name with some other extension gets no source line and is not
    // presented, nor is output that was appended or put into a folder.
    const bool named_as_text = output_.kind() == OutputKind::Text || output_.file().extension().empty();
    if (!named_as_text || output_.appends() || into_folder_) return true;
    const std::string& source = run_.essfrom.empty() ? query_.cx_jlj : run_.essfrom;
    // Appended before the file is presented, so that the user sees the source line too.
    if (!fileappendtext(context_, output_.file(), kCrLf + "(记录集来源:"_gbk + source + ")" + kCrLf)) return false;
    present_text(context_, output_.file(), run_.interactive ? run_.view_text : nullptr);
    return true;
  }

  Engine& engine_;
  Context& context_;
  QuerySettings query_;
  const OutputRun& run_;
  OutputFile output_;
  const bool into_folder_;
  bool no_folder_ = false;
};

}  // namespace

std::optional<Path> outprint(Engine& engine, const QuerySettings& query, const OutputRun& run) {
  return QueryRun(engine, query, run).run();
}

}  // namespace quarn
