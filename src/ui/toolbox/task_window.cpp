/*
 * Shows the tasks held by a TaskReminder in a list, with the current one's date, mode, label and
 * content in boxes below it. The reminder holds the state: take_edit passes the boxes to it after
 * an edit, the buttons, keys and menus call its operations, and refresh then writes the list and
 * the boxes anew from it. Typed text must therefore reach the reminder before a refresh, or it is
 * lost. The entry point at the end keeps to one such window, registered with the shell as
 * Tool::TaskReminder.
 */
#include "ui/toolbox/task_window.h"

#include <QFocusEvent>
#include <QScrollBar>

#include "core/settings/tasks.h"
#include "platform/text/chars.h"
#include "toolbox/tasks/repeat_modes.h"
#include "toolbox/tasks/task_reminder.h"
#include "ui/core/file_dialogs.h"
#include "ui/core/input_form.h"
#include "ui/core/open_dispatch.h"
#include "ui/core/replacer_drop.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestContent = 2048;
constexpr std::size_t kLongestInstanceName = 64;
constexpr std::size_t kGroupCaptionCharacters = 40;

// Adds whole characters while char_count is below the limit, so that no multi-byte character is
// cut in two. The rest of a longer heading is dropped without a sign.
std::string group_caption(const TaskGroup& group) {
  std::string heading;
  for (const std::string_view character : characters(group.heading)) {
    if (char_count(heading) < kGroupCaptionCharacters) heading += character;
  }
  return "事务组<"_gbk + heading + ">";
}

// Runs action after the user has gone from box to another control, but not for a list or a message that has opened.
void on_leaving(QWidget* box, Action action) {
  intercept_event(box, QEvent::FocusOut, [box, action = std::move(action)](QEvent& event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    // An opening drop-down gives PopupFocusReason and a change of window gives
    // ActiveWindowFocusReason. The test of isVisible keeps the action from running when focus is
    // lost because the box is being hidden.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && box->isVisible())
      run_later(box, action);
    // False lets the box go on to handle its loss of focus itself.
    return false;
  });
}

class TaskWindow : public QWidget {
 public:
  explicit TaskWindow(Shell& shell);

  void announce_todays_tasks() const { reminder_.announce_todays_tasks(); }
  QSize sizeHint() const override { return {520, 540}; }

 protected:
  // The event is left accepted, as Qt delivers it, so the window closes after the reminder has
  // been told.
  void closeEvent(QCloseEvent*) override {
    guarded([this] { reminder_.close(); });
  }

 private:
  void lay_out();
  void set_up_list();
  void set_up_boxes();
  // An action that is followed by showing the list and its row anew.
  Action then_refresh(Action action);
  void refresh();
  void show_state();
  void list_label_words();
  void take_edit();
  void check_mode();
  void save_or_submit();
  void insert_blank();
  void insert_group(const TaskGroup& group);
  void batchinputtask();
  void inputtaskkey();
  void edit_content_in_dialog();
  void inputedit2firstmark();
  void inputafile();
  MenuEntries group_menu();
  MenuEntries list_menu();
  MenuEntries content_menu();

  // The order of these three matters: members are initialised as declared, context_ is taken from
  // shell_, and reminder_ is built on context_.
  Shell& shell_;
  Context& context_ = shell_.context;
  TaskReminder reminder_{context_};
  ListBox* list_ = new ListBox("List1");
  QLabel* date_label_ = make_label("提醒日期(年.月.日)"_gbk);
  LineBox* date_ = with_tip(new LineBox("date"), "日期格式:yyyy.mm.dd"_gbk);
  ComboBox* mode_ = new ComboBox("mode", repeat_mode_names(), [this] { take_edit(); });
  ComboBox* label_ = new ComboBox("label", {}, [this] { take_edit(); });
  TextBox* content_ = with_tip(new TextBox("Edit2", "", kLongestContent), "可按CTRL+ENTER组合键进行确认保存"_gbk);
  QPushButton* submit_ = make_button("submit", "", [this] { save_or_submit(); });
};

TaskWindow::TaskWindow(Shell& shell) : shell_(shell) {
  setObjectName("hmx_dutymention");
  set_title(this, "请录入事务后确认并提报"_gbk);
  lay_out();
  set_up_list();
  set_up_boxes();
  // Qt tells the main key, Return, from the one on the number pad, Enter, so both are bound.
  add_hot_key(this, "Ctrl+Return", [this] { save_or_submit(); });
  add_hot_key(this, "Ctrl+Enter", [this] { save_or_submit(); });
  // The list reports no double click on a row that its first click has refreshed.
  for (QWidget* area : {list_->viewport(), content_->viewport()}) {
    on_event(area, QEvent::MouseButtonDblClick, [this] { run_later(this, [this] { edit_content_in_dialog(); }); });
  }
  // Focus given to the window, as inputtaskdutymention does when it brings it up again, goes to
  // the list.
  setFocusProxy(list_);
  // Comes before refresh, whose set_value looks up the task's label among these items.
  list_label_words();
  refresh();
}

void TaskWindow::lay_out() {
  QPushButton* insert = make_button("insert", "插入记录(右键更多...)"_gbk, [this] { insert_blank(); });
  set_tip(insert, "右键快捷菜单可批量录入、录入事务组"_gbk);
  set_popup(insert, [this] { return group_menu(); });
  setLayout(
      vbox({grow(list_), grid({{date_label_, "提醒方式"_gbk, "标签词"_gbk}, {grow(date_), grow(mode_), grow(label_)}}),
            "录入事务"_gbk, grow(content_),
            hbox({insert, submit_,
                  make_button("cancel", "已阅(取消)"_gbk, then_refresh([this] { reminder_.read_or_cancel(); })),
                  make_button("labels", "标签词事务组设置"_gbk, [this] { inputtaskkey(); })})}));
}

void TaskWindow::set_up_list() {
  // The row is read when the change is reported, not when the delayed action runs. The refresh
  // that follows makes the reminder's own position current, so the list agrees with it even if
  // select did not move to that row.
  list_->on_current_change([this] {
    // A question must not open in the middle of the click.
    run_later(this, then_refresh([this, row = list_->current()] { reminder_.select(row); }));
  });
  set_popup(list_, [this] { return list_menu(); });
  accept_replacer_drop(*list_, [this](ReplacementLines& lines) {
    reminder_.replace_in_all(lines);
    list_label_words();
    refresh();
  });
}

void TaskWindow::set_up_boxes() {
  LineBox* label_text = label_->make_editable();
  // The callback given to a ComboBox runs for a picked item but not for typing, so the line boxes
  // inside mode_ and label_ are listened to as well. Both ways end in take_edit.
  for (TextInput* box : std::array<TextInput*, 4>{date_, mode_->make_editable(), label_text, content_}) {
    box->on_edit([this] { take_edit(); });
  }
  set_tip(
      mode_,
      "1:录入整数时,为相隔天数后提醒 2:星期几提醒,格式W0123456,其中数字0-6代表星期天至星期六,可任意组合。如W12，表示逢星期一、二提醒"_gbk);
  // An editable QComboBox is the focus proxy of its line edit, so the loss of focus is reported to
  // mode_ itself.
  on_leaving(mode_, [this] { check_mode(); });
  set_tip(label_, "可手工录入或下拉框选择。"_gbk);
  // A word typed here joins the drop-down list once the user moves on; set_items keeps the typed
  // text in the box while the list is replaced.
  on_leaving(label_, [this] {
    remember_label_word(context_, label_->value());
    list_label_words();
  });
  on_event(label_text, QEvent::MouseButtonDblClick, [this] { label_->showPopup(); });

  set_font_size(content_, context_.settings.jb_inputformfontsize);
  // The content box has the window's colour at rest and the usual box colour while it has the
  // focus. Turning the wheel over it also gives it the box colour, which then stays until a focus
  // is lost.
  set_background(content_, palette().window().color());
  on_event(content_, QEvent::FocusOut, [this] { set_background(content_, palette().window().color()); });
  on_event(content_, QEvent::FocusIn, [this] { set_background(content_, palette().base().color()); });
  on_event(content_->viewport(), QEvent::Wheel, [this] { set_background(content_, palette().base().color()); });
  content_->set_popup([this] { return content_menu(); });
  accept_replacer_drop(*content_, [this](ReplacementLines& lines) {
    reminder_.replace_in_content(lines);
    refresh();
  });
}

Action TaskWindow::then_refresh(Action action) {
  return [this, action = std::move(action)] {
    action();
    refresh();
  };
}

// Overwrites the four boxes as well as the list, and puts the caret of the content at its start,
// so it must not run while the user is typing.
void TaskWindow::refresh() {
  std::vector<std::string> rows;
  for (const Task& task : reminder_.tasks()) {
    // A line break in a title would spread the task over several lines of the list.
    rows.push_back(task.due.text() + "  " + replace_all(task.title, kCrLf, " "));
  }
  // New items reset the scroll position. The layout is forced before the old value is put back,
  // since a scroll bar cuts a value to its range and the range is not known until the rows are
  // laid out.
  const int scrolled = list_->verticalScrollBar()->value();
  list_->set_items(std::move(rows));
  list_->doItemsLayout();
  list_->verticalScrollBar()->setValue(scrolled);
  list_->set_current(static_cast<int>(reminder_.position()));

  const TaskEntry entry = reminder_.entry();
  date_->set_value(entry.date);
  mode_->set_value(entry.mode);
  label_->set_value(entry.label);
  content_->set_value(entry.content);
  content_->set_caret(0);
  show_state();
}

// Reads the reminder, not the boxes, so an edit has to be passed on first. The submit button
// changes between completing and confirming, and an instant note hides the date and its label.
void TaskWindow::show_state() {
  set_caption(submit_, reminder_.can_submit() ? "提报完成"_gbk : "确认"_gbk);
  const bool dated = repeat_mode_from_text(reminder_.entry().mode) != kInstantNote;
  date_label_->setVisible(dated);
  date_->setVisible(dated);
}

void TaskWindow::list_label_words() {
  std::vector<std::string> lbword;
  createlbwordfromtaskkey(context_, lbword);
  label_->set_items(lbword);
}

// Passes on all four boxes whichever was edited. It calls show_state, because a new mode can
// change the date's visibility, but not refresh, which would move the caret at every key.
void TaskWindow::take_edit() {
  reminder_.edit({date_->value(), mode_->value(), label_->value(), content_->value()});
  show_state();
}

void TaskWindow::check_mode() {
  if (is_repeat_mode(mode_->value())) return;
  show_message(repeat_mode_help());
  // Comes after the message, which takes the focus while it is open.
  mode_->setFocus();
}

// With an invalid mode nothing is saved and the help is shown. Otherwise the task is saved if it
// can't be submitted yet, or else submitted: success moves the focus to the list, and failure
// opens the label words for a choice.
void TaskWindow::save_or_submit() {
  if (!is_repeat_mode(mode_->value())) return check_mode();
  if (!reminder_.can_submit()) {
    reminder_.save();
  } else if (reminder_.submit()) {
    list_->setFocus();
  } else {
    label_->setFocus();
    label_->showPopup();
  }
  refresh();
}

void TaskWindow::insert_blank() {
  reminder_.insert_blank();
  refresh();
  content_->setFocus();
}

// Proposes the group's name followed by the digits of today's date. Cancelling inserts nothing.
void TaskWindow::insert_group(const TaskGroup& group) {
  const auto name = inputform(shell_, {.title = "请修改一下事务组名"_gbk,
                                       .explanation = "推荐在此名字基础上增加几个字例如日期时间标记如上"_gbk,
                                       .value = group.name + context_.host.now().date().digits(),
                                       .shape = InputShape::Line,
                                       .ok_caption = "确认"_gbk,
                                       .mask = std::string(kLongestInstanceName, 'X')});
  if (name) reminder_.insertedit2value(group, *name);
  refresh();
}

// Tabs can be typed in this dialog because a tab may stand for the separator. Cancelling leaves
// the list and the focus as they were.
void TaskWindow::batchinputtask() {
  const auto lines =
      inputform(shell_, {.title = "多行批量录入任务"_gbk,
                         .explanation = "每行格式：[日期|]事项[|标签词]\n日期格式:yyyy.mm.dd或yyyy.mm\n"
                                        "每行一个事项，多个事项之间换行。其中分隔符|可用制表符代替\n\n"
                                        "例:\n2018.01|参加烹调生活培训班\n2018.02.05|参加智能气功培训班|健身"_gbk,
                         .ok_caption = "确认"_gbk,
                         .types_tabs = true});
  if (!lines) return;
  reminder_.batchinputtask(*lines);
  refresh();
  content_->setFocus();
}

void TaskWindow::inputtaskkey() {
  const auto definitions = inputform(
      shell_,
      {.title = "标签词列表或事务组录入"_gbk,
       .explanation =
           "每行一个标签词或事务组，标签词要尽量简短。\n"
           "标签词用于标记每个事务，可用于在查看完成任务记录文本文件时（可双击“任务提醒/完成器”最下部的文本框），"
           "右键调出按标签词对所选内容进行分组查看。\n"
           "事务组用于生成系列事务\n语法：\n标签词1[#]\n标签词2[#]\n.....\n"
           "[标签词名#]事务组名称|第1事|第2事|;....|第N件事 \n例如：\n"
           "吃饭步骤|1刷卡|2拿饭|3用餐|4收拾桌碗\n工资#打印工会费报表|第1步骤|第2步骤|第3步骤\n"
           "注意：事务组名称不可超过128个半角字符,分隔符“|”可用制表符代替。"
           "每个事务组可设置一个标签词，作为事务组名称的前缀用#联结\n"_gbk,
       .value = context_.settings.jb_taskkey,
       .ok_caption = "确认"_gbk,
       .types_tabs = true});
  // After a cancel the present text is passed again, so set_task_definitions runs in either case.
  set_task_definitions(context_, definitions.value_or(context_.settings.jb_taskkey));
  list_label_words();
}

void TaskWindow::edit_content_in_dialog() {
  const auto edited =
      inputform(shell_, {.title = "编缉事务内容"_gbk, .value = content_->value(), .ok_caption = "确认"_gbk});
  if (!edited || *edited == content_->value()) return;
  content_->set_value(*edited);
  // Hands the new text to the reminder before save, which would otherwise store the old content.
  take_edit();
  reminder_.save();
  refresh();
}

void TaskWindow::inputedit2firstmark() {
  // Moves the caret to the start of its line: with "ab", CR, LF, "c" before it, the last line-end
  // byte is at 3 and the caret goes to 4. On the first line nothing is found, and npos + 1 wraps
  // to 0.
  content_->set_caret(content_->text_before_caret().find_last_of(kCrLf) + 1);
  content_->replace_selection(step_mark());
}

void TaskWindow::inputafile() {
  std::vector<std::string> names;
  for (const Path& file : get_file_names(context_, "所有文件(*.*):*.*"_gbk, "打开"_gbk)) names.push_back(file.text());
  // Without a chosen file the selected text stays; an empty replacement would delete it.
  if (!names.empty()) content_->replace_selection(join(names, kCrLf));
}

MenuEntries TaskWindow::group_menu() {
  MenuEntries menu{{"批量录入任务记录"_gbk, [this] { batchinputtask(); }}, {"---请录入以下事务组---"_gbk}};
  // The groups are read from the setting whenever the menu is built. The action copies its group,
  // because the list made for this loop is gone by the time an entry is picked.
  for (const TaskGroup& group : task_groups(context_.settings.jb_taskkey)) {
    menu.push_back(
        {.caption = group_caption(group), .action = [this, group] { insert_group(group); }, .literal = true});
  }
  return menu;
}

// insert_blank, insert_group and batchinputtask refresh by themselves, while the direct calls that
// read or sort go through then_refresh. Both insert entries depend on there being no pending task.
MenuEntries TaskWindow::list_menu() {
  return {{"插入记录 "_gbk, [this] { insert_blank(); }, !reminder_.pending()},
          sub_menu("插入事务组 "_gbk, group_menu(), !reminder_.pending()),
          {"已阅(取消)记录"_gbk, then_refresh([this] { reminder_.read_or_cancel(); })},
          menu_separator(),
          {"批量录入任务记录"_gbk, [this] { batchinputtask(); }},
          {"排序刷新"_gbk, then_refresh([this] { reminder_.refreshsort(); })},
          menu_separator(),
          {"导出记录"_gbk, [this] { reminder_.export_tasks(); }}};
}

MenuEntries TaskWindow::content_menu() {
  // Read once, so that the time inserted is the one shown in the caption, however long the menu
  // stays open.
  const std::string now = context_.host.now().text();
  return {{"行首标记录入【★】"_gbk, [this] { inputedit2firstmark(); }, !content_->value().empty()},
          menu_separator(),
          {"复制 "_gbk, [this] { content_->copy_selection(); }, content_->has_selection()},
          {"粘贴"_gbk, [this] { content_->paste_clipboard(); }, clipboard_has_text()},
          {"插入当前日期时间"_gbk + now, [this, now] { content_->replace_selection(now); }},
          menu_separator(),
          {"打开选定文本字串所示文件(目录/记录集)"_gbk, [this] { openafile22(shell_, content_->selected_text()); },
           content_->has_selection()},
          {"录入一个文件名"_gbk, [this] { inputafile(); }}};
}

}  // namespace

void inputtaskdutymention(Shell& shell) {
  if (QWidget* dutymention = shell.windows.tool(Tool::TaskReminder)) {
    shell.windows.show(*dutymention);
    dutymention->setFocus();
    return;
  }
  auto window = std::make_unique<TaskWindow>(shell);
  // Done before the window is handed over, since changing the flags of a window in Qt hides it.
  set_title_buttons(*window, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The reference is taken before the move, which leaves window empty; the object itself stays
  // where it is and now belongs to the shell's windows.
  const TaskWindow& opened = *window;
  shell.windows.add_tool(std::move(window), Tool::TaskReminder);
  opened.announce_todays_tasks();
}

}  // namespace quarn
