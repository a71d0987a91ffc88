#include "ui/toolbox/calculator_window.h"

#include <QMouseEvent>

#include "core/settings/settings.h"
#include "engine/functions/help_pages.h"
#include "platform/text/chars.h"
#include "toolbox/calculator/calculation.h"
#include "ui/core/bracket_highlight.h"
#include "ui/core/input_form.h"
#include "ui/toolbox/calculator_menu.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kWorkAreaFontSize = 16;

QWidget* make_help_panel() {
  return make_panel(
      "help",
      vbox(
          {make_note(
               "Label1",
               "本程序适用于数字小键盘输入数字求累加值。特点:(1)可在一行中写入表达式如:(数字1+数字2*数字3-数字4/数字5)/"
               "数字6。"
               "（2）打入回车则代表回车之前的连续多行的表达式（数字）相加,也可对鼠标选中的多行表达式求和。(3)Ctrl+Q快捷键退出"_gbk),
           make_note("Label2",
                     "除+-*/()之外的运算符:(1)**或^为乘方.如a**b或a^b为a的b次乘方.(2)%为求余,如a%b为a除以b后求余."
                     "(3)函数log10()为求以10为底的对数,log()为求以e为底的对数.int()为取整,exp(m)为e为底的m次乘方数,"
                     "三角函数sin(),cos(),tan(),asin(),acos(),圆周率为PI().逻辑符AND,OR,NOT "_gbk),
           make_note(
               "Label3",
               "1:日期常数格式:{^yyyy.mm.dd}  2：鼠标右键可对数据整理(分隔,排序,字符替换) 3:字符包含符:$ 字符1$字符2 "
               "即测试字符1是否被包含于字符2中  4:连字符:- 字符1-字符2 即连接两个字符时去掉字符1多余空格 "
               "5:当函数参数包含“[,参数X]”时,录入时或删除该项,或去掉[]写入参数"_gbk)}));
}

class CalculatorWindow : public QWidget {
 public:
  explicit CalculatorWindow(Shell& shell);

  // Sums up to the caret and starts a new line, after adding the value, if there is one, at the end.
  void enter_value(std::string_view value);
  QSize sizeHint() const override { return {760, 480}; }

 private:
  void lay_out();
  void set_up_work_area();
  void set_up_palette();
  void sum_to_caret();
  void sum(std::string_view text);
  void show_result(const Calculation& calculation);
  void change_decimals();
  void summarize_selection();
  void show_status(std::string_view text) { show_status(HelpPages(text)); }
  void show_status(HelpPages pages);
  void toggle_help() { help_->setVisible(help_->isHidden()); }
  MenuEntries result_menu();
  void replaceedittext();
  void confirm_replacement();
  void set_replacing(std::string text);

  Shell& shell_;
  Context& context_ = shell_.context;
  const std::vector<FunctionHelp> list1value_ = calculator_functions(context_);  // the palette's rows
  Calculation result_{.result = 0};                                              // the last one that succeeded
  std::string comment_;                                                          // the text that is being replaced
  std::size_t presellength_ = 0;                                                 // of the selection last summarised
  HelpPages status_pages_;

  TextBox* area_ = new TextBox("Edit1");
  BracketHighlight* highlight_ = nullptr;
  ListBox* palette_ = new ListBox("List1");
  QWidget* help_ = make_help_panel();
  LineBox* result_box_ = new LineBox("Text1");
  QLabel* result_type_ = make_label("result_type", "");
  QLabel* decimals_label_ = make_label("decimals_label", "小数位数调整"_gbk);
  QSpinBox* decimals_ = make_spinner("Spinner1", 0, 16, 2, [this] { change_decimals(); });
  QPushButton* help_button_ = make_button("show_help", "？"_gbk, [this] { toggle_help(); });
  QPushButton* replace_ = make_button("replace", "确认替换"_gbk, [this] { confirm_replacement(); });
  QPushButton* go_back_ = make_button("go_back", "取消返回"_gbk, [this] { set_replacing(""); });
  QLabel* status_ = make_note("status", "");
};

CalculatorWindow::CalculatorWindow(Shell& shell) : shell_(shell) {
  setObjectName("computenumberform");
  set_title(
      this,
      "累加式回车计算器(录入数字后回车即累加;可用空格代替加号;可字符、逻辑、日期运算)。右键弹出数据整理快捷菜单"_gbk);
  lay_out();
  set_up_work_area();
  set_up_palette();
  result_box_->set_popup([this] { return result_menu(); });
  on_event(help_, QEvent::MouseButtonPress, [this] { help_->hide(); });
  on_event(help_button_, QEvent::FocusOut, [this] { help_->hide(); });
  add_hot_key(this, "Ctrl+Q", [this] { close(); });
  add_hot_key(this, "F12", [this] { editnotepad(shell_); });
  set_replacing("");
  show_status("在编缉区：录入数字/函数/字符/日期等，回车即累加，亦可用空格代替加号。右键弹出数据整理快捷菜单。"_gbk);
}

void CalculatorWindow::lay_out() {
  setLayout(vbox({grow(hbox({grow(area_, 3), grow(palette_, 2)})), help_,
                  hbox({decimals_label_, decimals_, grow(result_box_), result_type_, help_button_, replace_, go_back_}),
                  status_}));
  setMinimumSize(400, 300);
  setFocusProxy(area_);
  help_->hide();
  help_button_->setFixedWidth(help_button_->sizeHint().height());
  // Each digit typed into the spinner shows the result anew, as each step of its arrows does.
  decimals_->setKeyboardTracking(true);
  set_font_size(result_box_, kWorkAreaFontSize);
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void CalculatorWindow::set_up_work_area() {
  set_font_size(area_, kWorkAreaFontSize);
  set_background(area_, colour_from_number(context_.settings.jbxx_backcolor));
  intercept_event(area_, QEvent::KeyPress, [this](QEvent& key) {
    if (is_enter_key(key)) sum_to_caret();
    return false;
  });
  highlight_ = new BracketHighlight(area_, BracketHighlight::Trigger::Typing);
  intercept_event(area_->viewport(), QEvent::MouseButtonRelease, [this](QEvent& mouse) {
    if (static_cast<QMouseEvent&>(mouse).button() == Qt::LeftButton) summarize_selection();
    return false;
  });
  area_->set_popup([this] {
    return data_tidying_menu(shell_, *area_,
                             {.sum = [this](std::string_view text) { sum(text); },
                              .replaceedittext = [this] { replaceedittext(); },
                              .toggle_help = [this] { toggle_help(); }});
  });
}

void CalculatorWindow::set_up_palette() {
  palette_->set_rows(static_cast<int>(list1value_.size()), [this](int row) { return list1value_[row].signature; });
  palette_->set_current(0);
  const auto explain = [this] { show_status(HelpPages(list1value_[palette_->current()].help, "点击继续学习"_gbk)); };
  palette_->on_click(explain);
  palette_->on_double_click([this] {
    highlight_->edit1resetselectedparameter();
    if (palette_->current_item() != other_functions_signature()) area_->replace_selection(palette_->current_item());
    area_->setFocus();
  });
  on_event(status_, QEvent::MouseButtonPress, [this] {
    status_pages_.thislabelclick();
    show_status(status_pages_);
  });
}

void CalculatorWindow::enter_value(std::string_view value) {
  highlight_->edit1resetselectedparameter();
  area_->set_caret(value.empty() ? area_->caret() : area_->value().size());
  if (!value.empty()) area_->replace_selection(sent_value_text(area_->value(), value));
  highlight_->edit1resetselectedparameter();
  sum_to_caret();
  // A custom function in the sum lets events through, and with them the highlight of the value's last brackets.
  highlight_->edit1resetselectedparameter();
  area_->replace_selection(kCrLf);
}

void CalculatorWindow::sum_to_caret() {
  const std::string lines = lines_to_sum(area_->text_before_caret());
  if (is_blank(lines)) return result_box_->set_value("");
  sum(lines);
}

void CalculatorWindow::sum(std::string_view text) {
  const Calculation calculation = calculate(context_, text);
  show_result(calculation);
  show_status(calculation.terms_caption());
}

void CalculatorWindow::show_result(const Calculation& calculation) {
  set_caption(result_type_, calculation.type_caption());
  result_box_->set_value(calculation.result_text(decimals_->value()));
  if (!calculation.result) return;
  result_ = calculation;
  decimals_->setEnabled(result_.result->is_number());
}

void CalculatorWindow::change_decimals() {
  result_box_->set_value(result_.result_text(decimals_->value()));
}

void CalculatorWindow::summarize_selection() {
  const std::string selection = area_->selected_text();
  if (selection.empty() || std::exchange(presellength_, selection.size()) == selection.size()) return;
  if (selection.find_first_not_of(kCrLf) == kNotFound) return show_status("所选区域为空"_gbk);
  const Calculation calculation = calculate(context_, selection);
  show_result(calculation);
  show_status(selection_summary(context_, selection, calculation.terms));
}

void CalculatorWindow::show_status(HelpPages pages) {
  status_pages_ = std::move(pages);
  set_caption(status_, status_pages_.caption());
  set_tip(status_, status_pages_.tool_tip());
}

MenuEntries CalculatorWindow::result_menu() {
  const auto copyresult = [this] {
    const std::string text = result_box_->value();
    if (!result_box_->has_selection()) result_box_->select({text.size() - trim_left(text).size(), trim(text).size()});
    result_box_->copy_selection();
  };
  const auto capitals = [this] {
    const std::optional<std::string> amount = bigwrite(result_box_->value());
    if (!amount) return show_message("只能转换整数部分不超过15位的数字"_gbk);
    result_box_->set_value(*amount);
  };
  return {{"复制结果"_gbk, copyresult},
          {.caption = "数字结果转为大写元角分"_gbk, .action = capitals, .shown = !result_box_->trimmed().empty()}};
}

void CalculatorWindow::replaceedittext() {
  set_replacing(area_->selected_text());
  show_status("请输入所选字符“"_gbk + comment_ + "”的替换值"_gbk);
  result_box_->set_value("");
  result_box_->setFocus();
}

void CalculatorWindow::confirm_replacement() {
  // Blanks at the end count as far as the caret.
  const std::string typed = result_box_->value();
  const std::string replacement = typed.substr(0, std::max(trim_right(typed).size(), result_box_->caret()));
  area_->edit_value(replace_all(area_->value(), comment_, replacement));
  set_replacing("");
}

void CalculatorWindow::set_replacing(std::string text) {
  comment_ = std::move(text);
  const bool replacing = !comment_.empty();
  for (QWidget* usual : std::array<QWidget*, 4>{decimals_label_, decimals_, result_type_, help_button_})
    usual->setHidden(replacing);
  replace_->setVisible(replacing);
  go_back_->setVisible(replacing);
  area_->setEnabled(!replacing);
  area_->setFocus();
  show_status("");
}

}  // namespace

void docomputenumber(Shell& shell, std::string_view value) {
  auto* computepointer = static_cast<CalculatorWindow*>(shell.windows.tool(Tool::Calculator));
  const bool was_open = computepointer != nullptr;
  if (!was_open) {
    auto window = std::make_unique<CalculatorWindow>(shell);
    computepointer = window.get();
    shell.windows.add_tool(std::move(window), Tool::Calculator);
  }
  if (was_open || !value.empty()) computepointer->enter_value(value);
  shell.windows.show(*computepointer);
  computepointer->setFocus();
}

}  // namespace quarn
