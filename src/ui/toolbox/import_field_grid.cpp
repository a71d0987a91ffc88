#include "ui/toolbox/import_field_grid.h"

#include <QHeaderView>

#include "platform/text/gbk.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

enum GridColumn { kHeader, kName, kType, kLength, kDecimals, kColumnCount };

constexpr int kRowHeight = 27;
constexpr std::string_view kTypeLetters = "CNDTL";

template <typename Control>
Control& control_at(const QTableWidget& grid, int row, GridColumn column) {
  return *static_cast<Control*>(grid.cellWidget(row, column));
}

}  // namespace

ImportFieldGrid::ImportFieldGrid() : QTableWidget(0, kColumnCount) {
  setObjectName("Grid1");
  setHorizontalHeaderLabels({to_qt("工作表第一行内容"_gbk), to_qt("字段名"_gbk), to_qt("类型"_gbk), to_qt("长度"_gbk),
                             to_qt("小数位数"_gbk)});
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  verticalHeader()->setDefaultSectionSize(std::max(kRowHeight, fontMetrics().height() + 10));
  horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(to_qt("小数位数位"_gbk)));
  horizontalHeader()->resizeSection(kName, fontMetrics().horizontalAdvance(to_qt("五个字的字段名"_gbk)));
  horizontalHeader()->setSectionResizeMode(kHeader, QHeaderView::Stretch);
}

void ImportFieldGrid::set_fields(std::vector<ImportField> fields) {
  setRowCount(0);
  fields_ = std::move(fields);
  setRowCount(static_cast<int>(fields_.size()));
  for (int row = 0; row < rowCount(); ++row) add_controls(row);
}

void ImportFieldGrid::focus_name(std::size_t row) {
  setCurrentCell(static_cast<int>(row), kName);
  cellWidget(static_cast<int>(row), kName)->setFocus();
}

void ImportFieldGrid::add_controls(int row) {
  const ImportField& field = fields_[row];
  const auto named = [row](const char* column) { return column + std::to_string(row + 1); };
  const Action edited = [this, row] { take_edit(row); };

  auto* name = new LineBox(named("field_name").c_str(), field.field_name, kMaxFieldNameSize);
  name->on_edit(edited);
  auto* type = new ComboBox(named("field_type").c_str(), {"C", "N", "D", "T", "L"});
  type->setCurrentIndex(static_cast<int>(kTypeLetters.find(static_cast<char>(field.field_type))));
  on_signal(type, &QComboBox::currentIndexChanged, edited);

  setItem(row, kHeader, new QTableWidgetItem(to_qt(field.header)));
  setCellWidget(row, kName, name);
  setCellWidget(row, kType, type);
  setCellWidget(row, kLength, make_spinner(named("field_len").c_str(), 1, kMaxTextWidth, field.field_len, edited));
  setCellWidget(row, kDecimals, make_spinner(named("field_dec").c_str(), 0, kMaxNumberWidth, field.field_dec, edited));
  show_sizes(row);
}

void ImportFieldGrid::take_edit(int row) {
  ImportField& field = fields_[row];
  field.field_name = control_at<LineBox>(*this, row, kName).value();
  field.field_type = static_cast<FieldType>(kTypeLetters[control_at<ComboBox>(*this, row, kType).currentIndex()]);
  field.field_len = control_at<QSpinBox>(*this, row, kLength).value();
  field.field_dec = control_at<QSpinBox>(*this, row, kDecimals).value();
  field.fit_to_type();
  show_sizes(row);
}

void ImportFieldGrid::show_sizes(int row) {
  const ImportField& field = fields_[row];
  QSpinBox& length = control_at<QSpinBox>(*this, row, kLength);
  QSpinBox& decimals = control_at<QSpinBox>(*this, row, kDecimals);
  const QSignalBlocker quiet_length(length), quiet_decimals(decimals);
  length.setValue(field.field_len);
  decimals.setValue(field.field_dec);
  decimals.setEnabled(field.field_type == FieldType::Number);
  decimals.setSpecialValueText(decimals.isEnabled() ? "" : " ");
}

}  // namespace quarn
