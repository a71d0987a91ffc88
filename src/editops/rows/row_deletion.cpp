/*
 * Deletes the marked rows that are shown and words the caption and the closing report by the kind
 * of table. deleterecord makes its checks and asks its question before it touches the document;
 * then it clears the marks, deletes, and tells the listeners, in that order. For an element table
 * both texts depend on whether the edited file has the ry extension.
 */
#include "editops/rows/row_deletion.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/elements/element_saving.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

std::string deletion_report(const Document& document) {
  const std::string& done = "您所标记的记录已经删除"_gbk;
  // Other tables have no partner table to name, so their report ends here.
  if (!document.kind.dbfisryjbxx) return done;
  const std::string partner = partner_table(document.file.editpredbf).text();
  if (!ends_with(document.file.editpredbf.name(), ".ry", Case::Ignore)) {
    return done + "\n" + "存储后删除或移入相应的基本元素表:"_gbk + partner;
  }
  return done + "\n" + "存储后移入相应的基本元素删除表:"_gbk + partner + "\n" +
         "请存储并退出本表后打开该删除表并写入删除原因"_gbk;
}

}  // namespace

std::string deletion_caption(const Document& document) {
  const Settings& settings = document.context().settings;
  const std::optional<std::size_t> key = document.gridexistfieldnumber(settings.jbxx_key);
  // The key is tested before it is dereferenced. An element without a key value gets the plain
  // caption, as if the table were an ordinary one.
  if (!document.kind.dbfisryjbxx || !key || document.value({document.current().record, *key}).empty()) {
    return "删除所选记录"_gbk;
  }
  if (document.file.editpredbf.has_extension("ry")) {
    return "将所选人员移入相应的删除"_gbk + settings.jbxx_basiccaption + "表中"_gbk;
  }
  return "将所选人员移入相应的元素"_gbk + settings.jbxx_basiccaption + "表中或删除"_gbk;
}

void deleterecord(Document& document) {
  Host& host = document.context().host;
  const Rows doomed = marked_shown_records(document);
  if (doomed.empty()) {
    host.message("为保证安全,请先标记记录后再删除"_gbk);
    return;
  }
  // Both lists have a last row here, because doomed is not empty and its rows are among those
  // shown.
  const bool includes_last = doomed.back() == document.view().shown().back();
  // Two marked rows are refused even if the last is one of them, and so is a single row further
  // up.
  if (document.has_option(EditOption::OnlyLastRecord) && !(includes_last && doomed.size() == 1)) {
    host.message("提示：只能删除标记的最后的记录。"_gbk);
    return;
  }
  if (host.ask({"已标记"_gbk + std::to_string(doomed.size()) + "个记录,确认删除？"_gbk}) != Answer::Yes) return;

  // Marks and copied rows are dropped before the deletion, so that neither goes on referring to
  // records that are gone.
  document.marks.markroworcolumn = MarkMode::None;
  document.marks.copied.reset();
  document.delete_records(doomed);
  // Deleting rows further up leaves the flag alone.
  if (includes_last) document.accessory.recordisjustadded = false;
  document.notify(&DocumentListener::marks_changed);
  host.message(deletion_report(document));
}

}  // namespace quarn
