/*
 * Asks for the name, key and target table of a new element. The dialog keeps to the input: adding_
 * supplies the texts, targets and any automatic key, checks a typed key and does the adding. OK
 * closes the dialog only when the adding succeeded, otherwise it stays open for another try.
 */
#include "ui/editor/dialogs/element_dialog.h"

#include "core/settings/settings.h"
#include "ui/core/file_dialogs.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kDialogWidth = 680;

// Serves both as the last entry of the list and as the value choose_target compares with, so both
// must use this one text.
const std::string& other_table_entry() { return "(选择其它数据表或新建数据表)"_gbk; }

class ElementDialog final : public Dialog {
 public:
  ElementDialog(Context& context, ElementAdding adding)
      : Dialog("addelement", adding.texts().caption),
        context_(context),
        adding_(std::move(adding)),
        // Without a limit: the target's own widths decide, and 确定 tells of a text that is too long.
        name_(new LineBox("name")),
        key_(new LineBox("key", adding_.automatic_key().value_or(""))),
        target_(new ComboBox("target", target_entries(), [this] { choose_target(); })) {
    // An automatic key is shown but cannot be edited.
    key_->setEnabled(!adding_.automatic_key());
    // Delayed until the focus has moved on, because a refused key takes the focus back.
    key_->on_finish([this] { run_later(this, [this] { check_typed_key(); }); });
    target_->make_editable();
    target_->set_value(context.settings.jbxx_recordkeytodbf.text());

    const ElementDialogTexts texts = adding_.texts();
    QPushButton* ok = make_button("ok", "确定"_gbk, [this] { confirm(); });
    QPushButton* cancel = make_button("cancel", "取消"_gbk, [this] { reject(); });
    // Pressing these must not count as leaving the key's box.
    for (QPushButton* button : {ok, cancel}) button->setFocusPolicy(Qt::TabFocus);
    setLayout(vbox({form({{texts.name_label, name_}, {texts.key_label, key_}, {"追加到"_gbk, target_}}),
                    make_note("first_hint", texts.first_hint), make_note("second_hint", texts.second_hint),
                    hbox({kStretch, ok, cancel})}));
    setMinimumWidth(kDialogWidth);
    name_->setFocus();
  }

 private:
  std::vector<std::string> target_entries() const {
    std::vector<std::string> entries = adding_.targets();
    entries.push_back(other_table_entry());
    return entries;
  }

  void choose_target() {
    // An ordinary target stays as chosen. For this entry a file is asked for: "abc" becomes
    // "abc.ry", while a name with an extension keeps it, and cancelling empties the box.
    if (target_->value() != other_table_entry()) return;
    const std::string& filter = "基本元素数据表(*.ry):*.ry;数据表(*.dbf):*.dbf;所有文件(*.*):*.*"_gbk;
    const Path chosen = GetFileName(context_, filter, "选择其它数据表或新建数据表"_gbk);
    // A new name typed without extension is a new element table, whose keys the later adds and saves check.
    target_->set_value(chosen.empty() ? "" : chosen.with_default_extension("ry").text());
  }

  void check_typed_key() {
    // Once the dialog is no longer the active window, the key is not checked.
    if (isActiveWindow() && !adding_.check_key(key_->value())) key_->setFocus();
  }

  void confirm() {
    if (adding_.add(name_->value(), key_->value(), target_->value())) return accept();
    if (adding_.automatic_key()) {
      // Read again after a failed attempt, as the automatic key may be another one by now. A typed
      // key stays as it is, and an empty one gets the focus.
      key_->set_value(*adding_.automatic_key());
    } else if (key_->trimmed().empty()) {
      key_->setFocus();
    }
  }

  Context& context_;
  ElementAdding adding_;
  LineBox* name_;
  LineBox* key_;
  ComboBox* target_;
};

}  // namespace

void addelement(Context& context, ElementAdding adding) { ElementDialog(context, std::move(adding)).run(); }

}  // namespace quarn
