/*
 * Decides whether a paste is allowed from the target's options and kind, the document that
 * copypasteobj gives as the source, and that source's marks; nothing here changes any of them.
 * Insertion has to pass the general paste test first and then the rules for rows or for columns.
 */
#include "editops/paste_rules.h"

#include "editops/clipboard/copying.h"

namespace quarn {
namespace {

bool holds_copied_rows(const Document& source) {
  // Under a Rows mark copied is dereferenced at once, so it must be set by then.
  return source.marks.markroworcolumn == MarkMode::Rows && source.marks.copied->copyorcut == CopyKind::Copy;
}

bool takes_rows_of(const Document& target, const Document& source) {
  if (target.has_option(EditOption::NoNewRows)) return false;
  if (target.kind.dbfisryjbxx && !source.kind.dbfisryjbxx) return false;
  const bool must_not_repeat = !target.accessory.expofduplicatewheninput.empty();
  // Within one document only cut rows pass when values must not repeat, since copied ones would
  // leave each value standing twice.
  return !(&source == &target && holds_copied_rows(source) && must_not_repeat);
}

}  // namespace

bool paste_allowed(const Document& target) {
  if (target.has_option(EditOption::NoChanges) || target.has_option(EditOption::OnlyLastRecord)) return false;
  const Document* source = copypasteobj(target.documents());
  // Cut rows still pass between two element tables, as their keys then leave the first.
  return !(target.kind.dbfisryjbxx && source && source->kind.dbfisryjbxx && holds_copied_rows(*source));
}

bool insert_paste_allowed(const Document& target) {
  const Document* source = copypasteobj(target.documents());
  if (!source || source->marks.blockhead || !paste_allowed(target)) return false;
  if (source->marks.markroworcolumn == MarkMode::Rows) return takes_rows_of(target, *source);
  return source->marks.markroworcolumn == MarkMode::Columns && !target.has_option(EditOption::NoNewColumns);
}

bool internal_clipboard_holds_block(const OpenDocuments& documents) {
  const Document* source = copypasteobj(documents);
  return source && source->marks.blockhead;
}

}  // namespace quarn
