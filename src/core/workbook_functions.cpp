// copydbftoxls as formulas and scripts call it, with its options as control characters.
#include <algorithm>

#include "core/host.h"
#include "core/text/display_text.h"
#include "core/text/marks.h"
#include "core/workbook_export.h"
#include "platform/language/interpreter.h"
#include "platform/language/registry.h"
#include "platform/table/table_store.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

// A table's name, optionally with chr(1) and a number from 1.
struct NumberedName {
  // Text "t", chr(1), "3" gives the name t and index 2; a missing number, or one below 1, gives
  // index 0. The name is a view into the text, which must outlive this object.
  explicit NumberedName(std::string_view text) {
    const std::vector<std::string_view> pieces = split(text, "\x01");
    name = trim(pieces[0]);
    if (pieces.size() > 1) index = std::max<std::int64_t>(Decimal::parse_prefix(pieces[1]).to_int(), 1) - 1;
  }

  std::string_view name;
  std::size_t index = 0;
};

// A name takes precedence over the table selected in the scope; with neither there is an error to
// report.
Table named_or_selected_table(Context& context, Scope& scope, std::string_view name) {
  if (!name.empty()) return context.tables.read(context.tables.locate(name));
  if (!scope.selected()) throw Error(ErrorCode::NoTable, "没有打开的数据表"_gbk);
  return scope.selected()->table();
}

// An expression's values over a table, from a given record on.
std::vector<std::string> computed_headers(Context& context, const NumberedName& source, std::string_view expression) {
  const Table table = context.tables.read(context.tables.locate(source.name));
  Scope scope;
  Cursor& cursor = scope.open("", table);
  const BoundExpression header = Expression(expression).bind(context.interpreter, scope);
  std::vector<std::string> headers;
  // The expression is bound once and follows the cursor, so each move must come before the value
  // is read. An index at or past the row count gives no headers, and the field names stay.
  for (std::size_t row = source.index; row < table.row_count(); ++row) {
    cursor.move_to(static_cast<Row>(row));
    headers.push_back(e_s(header.value()));
  }
  return headers;
}

// One chr(2) in front means a list as written, two mean a list reduced to names. A chr(2) further
// on separates a table's name from an expression to compute over it. Without the mark there are no
// headers.
std::vector<std::string> headers_of(Context& context, std::string_view argument) {
  if (take_mark(argument, '\x02')) {
    const HeaderItems items = take_mark(argument, '\x02') ? HeaderItems::NameOnly : HeaderItems::AsWritten;
    return listed_headers(argument, items);
  }
  const std::size_t mark = find_text(argument, "\x02");
  if (mark == kNotFound) return {};
  return computed_headers(context, NumberedName(argument.substr(0, mark)), argument.substr(mark + 1));
}

bool export_by_name(Context& context, Scope& scope, std::string_view target, std::string_view content_argument,
                    std::string_view header_argument) {
  WorkbookOptions options;
  // Each mark is removed from the front before the next is looked for, so they count in the order
  // chr(3), chr(2), chr(5). If both format marks are there, Biff5 wins.
  options.offer_to_open = !take_mark(target, '\x03');
  if (take_mark(target, '\x02')) options.format = WorkbookFormat::Biff2;
  if (take_mark(target, '\x05')) options.format = WorkbookFormat::Biff5;
  const NumberedName source(content_argument);
  // The number behind the content's name is a column here, whereas in computed_headers() it is a
  // record.
  options.first_column = source.index;
  options.headers = headers_of(context, header_argument);

  Table content;
  try {
    content = named_or_selected_table(context, scope, source.name);
  } catch (const Error&) {
    // Only a table that cannot be had is reported here; copydbftoxls() reports its own failures.
    context.executeready = false;
    context.host.message(
        std::string(target) + "不能形成,是不是已有一个文件"_gbk + std::string(source.name) +
        "正被某程序使用或电子表格有其它进程?若是请先退出该程序或热启动任务管理器退出该电子表格进程"_gbk);
    return false;
  }
  return copydbftoxls(context, target, content, options);
}

}  // namespace

void add_workbook_functions(Context& context) {
  using OptionalText = std::optional<std::string>;
  // The function keeps a reference to the context, which must outlive the registry's use of it. A
  // left-out content means the selected table, left-out headers mean the field names.
  const auto body = [&context](Call& call, std::string_view target, OptionalText content, OptionalText headers) {
    return export_by_name(context, call.scope(), target, content.value_or(""), headers.value_or(""));
  };
  context.interpreter.functions().add("copydbftoxls", body).with_side_effects();
}

}  // namespace quarn
