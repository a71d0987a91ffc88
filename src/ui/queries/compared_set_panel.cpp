/*
 * Turns what is typed, built or dragged for one side of a comparison into the table in records_,
 * and offers that table's fields as choices. All three routes end in take_records, which notes the
 * box's text in taken_text_, refreshes the choices, fills in fields and reports through changed_.
 * Comparing the box with taken_text_ tells whether the records still belong to the text. dragged_
 * marks rows that came from an editor and have a description instead of an expression.
 */
#include "ui/queries/compared_set_panel.h"

#include <QMouseEvent>
#include <QPointer>

#include "core/files/path_texts.h"
#include "core/settings/settings.h"
#include "core/tables/temp_names.h"
#include "core/text/lists.h"
#include "definitions/field_choices.h"
#include "editor/view_export.h"
#include "platform/text/chars.h"
#include "queries/comparison/comparison_run.h"
#include "ui/definitions/expression_builder.h"
#include "ui/editor/table_editors.h"
#include "ui/queries/box_events.h"

namespace quarn {
namespace {

struct Caption {
  const char* name;
  std::string text;
};

// The controls of one side.
struct SideCaptions {
  const char* record_set;
  Caption button, key, values, name, outputs;
};

// Side 0 gets the first set's captions, any other value the second's.
SideCaptions captions_of(std::size_t side) {
  if (side == 0) {
    return {
        "chkdbfedit1",
        {"chkdbfcmd1", "记录集1"_gbk},
        {"combo1", "数据表1的主键字段（表达式）用于标记唯一元素"_gbk},
        {"edit5", "数据表1的用于对比数值的字段（表达式）列表"_gbk},
        {"combo6", "数据表1名称字段"_gbk},
        {"edit2", "可选项：输出记录集1中与另一个记录集2具有差异的记录时的字段表达式列表为(双击以下编缉框录入:)"_gbk}};
  }
  return {"chkdbfedit2",
          {"chkdbfcmd2", "记录集2"_gbk},
          {"combo3", "数据表2的主键字段（表达式）用于标记唯一元素"_gbk},
          {"edit6", "数据表2的用于对比数值的字段（表达式）列表"_gbk},
          {"combo7", "数据表2名称字段"_gbk},
          {"edit4", "可选项：输出记录集2中与另一个记录集1具有差异的记录时的字段表达式列表为(双击以下编缉框录入:)"_gbk}};
}

// Leading blanks are kept as typed.
std::string without_end_blanks(std::string_view text) { return std::string(trim_right(text)); }

}  // namespace

ComparedSetPanel::ComparedSetPanel(Shell& shell, std::size_t side, Action changed)
    : shell_(shell), changed_(std::move(changed)) {
  const SideCaptions captions = captions_of(side);
  record_set_ = with_tip(new TextBox(captions.record_set), "可拖动至打开的数据表获得数据"_gbk);
  key_ = make_expression_box(captions.key.name);
  values_ = make_list_box(captions.values.name, "录入相比较的两数据区中对应比较的字段表达式列表，分隔符为逗号"_gbk);
  name_ = make_expression_box(captions.name.name);
  outputs_ = make_list_box(captions.outputs.name, "");
  set_tip(values_, "双击录入字段（表达式）核对列表"_gbk);
  // Without an action this just swallows Enter, so the output list stays free of typed line
  // breaks.
  replace_enter(outputs_);
  let_drag_onto_editors();

  QPushButton* build = make_button(captions.button.name, captions.button.text, [this] { build_record_set(); });
  setLayout(
      vbox({hbox({build, kStretch}), grow(record_set_), captions.key.text, key_, captions.values.text, grow(values_),
            hbox({captions.name.text, grow(name_)}), make_note("", captions.outputs.text), grow(outputs_)}));
  layout()->setContentsMargins({});
  // There are no choices yet, so this leaves the key and name boxes disabled until a record set
  // has been taken.
  show_choices();
}

ComboBox* ComparedSetPanel::make_expression_box(const char* name) {
  auto* box = new ComboBox(name);
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // The builder is modal, so it opens after the double-click has been handled. The box is the
  // owner of the waiting call, which is dropped if the box goes first.
  on_event(box->make_editable(), QEvent::MouseButtonDblClick,
           [this, box] { run_later(box, [this, box] { build_expression(*box); }); });
  on_signal(box, &QComboBox::activated, [this, box] {
    if (box->value() != builder_choice()) return changed_();
    // Picking the entry has put its caption into the box. Emptying it keeps the caption from
    // becoming the builder's starting text; if the builder is then closed, the box stays empty.
    box->set_value("");
    build_expression(*box);
  });
  return box;
}

TextBox* ComparedSetPanel::make_list_box(const char* name, const std::string& builder_caption) {
  auto* box = new TextBox(name);
  const auto build = [this, box, builder_caption] {
    // No list means that the builder was closed or could not open, and the old text stays.
    // changed_ runs in either case.
    if (const auto list = build_list(box->value(), builder_caption)) box->set_value(*list);
    changed_();
  };
  on_event(box->viewport(), QEvent::MouseButtonDblClick, [box, build] {
    if (box->isEnabled()) run_later(box, build);
  });
  return box;
}

ComparedSetSettings ComparedSetPanel::settings() const {
  return {.record_set = without_end_blanks(record_set_->value()),
          .output_list = without_end_blanks(outputs_->value()),
          .key = without_end_blanks(key_->value()),
          .values = without_end_blanks(values_->value()),
          .name = without_end_blanks(name_->value())};
}

void ComparedSetPanel::load(const ComparedSetSettings& settings) {
  record_set_->set_value(settings.record_set);
  // Comes before the other boxes are filled: taking the records may put default fields into key,
  // values and name, and the saved settings have to win over those.
  take_record_set();
  outputs_->set_value(settings.output_list);
  key_->set_value(settings.key);
  values_->set_value(settings.values);
  name_->set_value(settings.name);
}

void ComparedSetPanel::take_record_set() {
  const std::string text = record_set_->trimmed();
  // Spares a second evaluation of the same text, even one that failed. It also protects dragged
  // rows, whose description could not be evaluated.
  if (text == taken_text_) return;
  // Set before evaluating, so that a call for the same text while a message is open returns at
  // once.
  taken_text_ = text;
  dragged_ = false;
  // A message about the expression lets the user close the window meanwhile.
  const QPointer<ComparedSetPanel> alive(this);
  std::optional<Table> records = evaluate_compared_set(shell_.engine, text);
  if (!alive) return;
  // Rewrites the box when the text was short for a record set, such as a bare file name.
  // take_records then reads the box again, so the rewritten text counts as taken.
  if (records && as_record_set(text) != text) record_set_->set_value(as_record_set(mydefaultext(text, "dbf")));
  take_records(std::move(records));
}

void ComparedSetPanel::leave_record_set() {
  // Forgetting the failed text makes it differ from the box again, which gets it past the
  // comparison in take_record_set.
  if (!records_ && !record_set_->trimmed().empty()) taken_text_.clear();
  take_record_set();
}

void ComparedSetPanel::take_records(std::optional<Table> records) {
  // Read from the box and not passed in, because callers may have just changed it. A mismatch
  // would make the next take_record_set evaluate again and drop dragged rows.
  taken_text_ = record_set_->trimmed();
  records_ = std::move(records);
  // A text that fails to evaluate keeps the previous choices, although records_ is then empty; an
  // empty box clears them.
  if (taken_text_.empty()) choices_.clear();
  if (records_) choices_ = initcombozdfz(shell_.engine, *records_);
  show_choices();

  const Settings& settings = shell_.context.settings;
  for (const auto& [box, field] : {std::pair(key_, settings.jbxx_key), std::pair(name_, settings.jbxx_recordname)}) {
    // The defaults from the settings go only into blank boxes, and only if the table has such a
    // field.
    if (records_ && is_blank(box->value()) && records_->find(field)) box->set_value(field);
  }
  // With a single field there is nothing to choose, so it replaces even what the three boxes
  // already hold.
  if (records_ && records_->column_count() == 1) {
    const std::string& only_field = records_->field(0).name;
    key_->set_value(only_field);
    values_->set_value(only_field);
    name_->set_value(only_field);
  }
  // Comes last, so that the listener finds the choices and settings complete.
  changed_();
}

void ComparedSetPanel::show_choices() {
  std::vector<std::string> items = choices_;
  items.push_back(builder_choice());
  for (ComboBox* box : {key_, name_}) {
    box->set_items(items);
    // The builder entry alone does not enable the boxes, since the builder needs the set's
    // records.
    box->setEnabled(!choices_.empty());
  }
}

std::optional<Table> ComparedSetPanel::dragged_records() const {
  // dragged_ stays set while another text is being typed, until that text is taken, so the text
  // has to be compared too.
  return dragged_ && record_set_->trimmed() == taken_text_ ? records_ : std::nullopt;
}

void ComparedSetPanel::allow_lists(bool allowed) {
  values_->setEnabled(allowed);
  outputs_->setEnabled(allowed);
}

void ComparedSetPanel::let_drag_onto_editors() {
  QWidget* surface = record_set_->viewport();
  // A press on selected text would start dragging that text instead.
  intercept_event(surface, QEvent::MouseButtonPress, [this](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() == Qt::LeftButton && !mouse.modifiers()) record_set_->set_caret(record_set_->caret());
    return false;
  });
  // Qt sends the release to the widget where the button was pressed, wherever the pointer is by
  // then, so the position on the screen tells which editor the drag ended on.
  intercept_event(surface, QEvent::MouseButtonRelease, [this](QEvent& event) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    EditorWindow* editor = TableEditors::of(shell_).window_at(mouse.globalPosition().toPoint());
    if (editor && mouse.button() == Qt::LeftButton) {
      // Waits until the release has been handled. The editor owns the call, so closing it first
      // drops the call.
      run_later(editor, [this, editor] { editor->operate([&] { take_rows_of(*editor); }); });
    }
    return false;
  });
}

void ComparedSetPanel::take_rows_of(EditorWindow& editor) {
  const Table rows = savetodbf(editor.document(), {.rows = ExportedRows::Shown});
  // The description has to be in the box before take_records notes the text; only then do
  // dragged_records and take_record_set recognise the rows as current.
  record_set_->set_value("所有可见记录之"_gbk + editor.file().text());
  dragged_ = true;
  take_records(rows);
  show_message("该数据表所有可见记录"_gbk + std::to_string(rows.row_count()) + "个已被吸取"_gbk);
}

void ComparedSetPanel::build_record_set() {
  const std::optional<Table> dragged = dragged_records();
  // Dragged rows have no expression, so they go into a temporary table that gives the builder a
  // text to start from.
  const std::string text = dragged ? store_temp_table(shell_.context, *dragged) : record_set_->value();
  const BuilderResult built = jljtj(shell_, {.text = as_record_set(text)});
  // Any other outcome leaves the box, the records and the dragged rows as they were.
  if (built.outcome != BuilderOutcome::Counted) return;
  show_message("共有"_gbk + std::to_string(built.count) + "个记录"_gbk);
  record_set_->set_value(built.text);
  dragged_ = false;
  // The builder has already evaluated the set, so its table is taken over as it is. The text noted
  // with it keeps take_record_set from evaluating it again.
  take_records(built.table);
  record_set_->setFocus();
}

std::optional<std::string> ComparedSetPanel::build_list(std::string text, const std::string& caption) {
  // The builder offers the fields of records_, so without them it cannot open.
  if (!records_) {
    show_message(record_set_->trimmed() + "记录集表达式无法被解析"_gbk);
    return std::nullopt;
  }
  const BuilderResult built =
      jljtj(shell_, {.mode = BuilderMode::FieldList, .text = std::move(text), .source = records_, .caption = caption});
  // An empty list that was confirmed is returned as an empty text and clears the box, unlike
  // closing the builder.
  return built.closed() ? std::nullopt : std::optional(built.text);
}

void ComparedSetPanel::build_expression(ComboBox& box) {
  if (!box.isEnabled()) return;
  const auto list = build_list(box.value(), "录入多个字段表达式时，系统自动合成为一个表达式"_gbk);
  // The box holds a single expression, so a list of several fields is merged into one before it is
  // put there.
  if (list) box.set_value(tranfieldslist1exp(*list));
  changed_();
}

}  // namespace quarn
