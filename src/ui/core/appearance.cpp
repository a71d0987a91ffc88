#include "ui/core/appearance.h"

#include <QApplication>
#include <QColorDialog>

#include "core/settings/settings.h"
#include "ui/core/input_form.h"
#include "ui/core/screen_log_window.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 40;

// Lets any number be typed, and brings it into the range afterwards.
class SizeSpinner : public QSpinBox {
 public:
  explicit SizeSpinner(int size) {
    setObjectName("Spinner1");
    setRange(kSmallestFont, kLargestFont);
    setValue(size);
    setKeyboardTracking(false);
  }

 protected:
  QValidator::State validate(QString& text, int&) const override {
    if (text.isEmpty()) return QValidator::Intermediate;
    bool is_number = false;
    text.toInt(&is_number);
    return is_number ? QValidator::Acceptable : QValidator::Invalid;
  }

  int valueFromText(const QString& text) const override { return std::clamp(text.toInt(), minimum(), maximum()); }
};

}  // namespace

void fontsizemodify(const FontSizeTarget& target) {
  Dialog dialog("fontsizemodify", "调整字型"_gbk);
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* size = new SizeSpinner(target.start_size);
  QCheckBox* fit_cells = make_check_box("Check1", "自动调整行高列宽"_gbk);
  fit_cells->setEnabled(target.offers_fitting);
  const auto preview = [&] { target.show(size->value(), fit_cells->isChecked()); };
  on_signal(size, &QSpinBox::valueChanged, preview);
  on_signal(fit_cells, &QCheckBox::toggled, preview);

  QPushButton* ok = make_button("Command1", "确定"_gbk, [&] {
    size->interpretText();
    dialog.accept();
  });
  QPushButton* cancel = make_button("Command2", "取消"_gbk, [&] { dialog.reject(); });
  ok->setDefault(true);
  dialog.setLayout(vbox({hbox({grow(size), fit_cells}), hbox({kStretch, ok, cancel})}));

  if (!dialog.run()) {
    target.show(target.start_size, false);
  } else if (size->value() != target.start_size) {
    target.keep(size->value());
  }
}

FontSizeTarget default_font_size_target(Shell& shell) {
  Settings& settings = shell.context.settings;
  QWidget* const active = shell.windows.active_window();
  const auto keep_input_size = [&settings](int size) { settings.jb_inputformfontsize = size; };
  auto* form = qobject_cast<InputForm*>(QApplication::activeWindow());
  if (!form) form = qobject_cast<InputForm*>(active);
  if (form) {
    return {settings.jb_inputformfontsize, [form](int size, bool) { form->set_box_font_size(size); }, keep_input_size};
  }
  if (active && active == shell.windows.tool(Tool::TaskReminder)) {
    QWidget* content = active->findChild<QWidget*>("Edit2");
    return {settings.jb_inputformfontsize, [content](int size, bool) { set_font_size(content, size); },
            keep_input_size};
  }
  TextBox* log = static_cast<ScreenLogWindow*>(shell.windows.screen_log())->box();
  return {settings.jbxx_backfontsize, [log](int size, bool) { set_font_size(log, size); },
          [&settings](int size) { settings.jbxx_backfontsize = size; }};
}

bool configbackcolor(int& setting) {
  const QColor colour = QColorDialog::getColor(colour_from_number(setting), front_window(), to_qt("背景底色"_gbk),
                                               QColorDialog::DontUseNativeDialog);
  if (colour.isValid()) setting = colour_number(colour);
  return colour.isValid();
}

}  // namespace quarn
