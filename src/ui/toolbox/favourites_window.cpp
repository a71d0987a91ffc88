#include "ui/toolbox/favourites_window.h"

#include "core/files/path_texts.h"
#include "core/settings/settings.h"
#include "toolbox/favourites.h"
#include "ui/core/file_dialogs.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

class FavouritesWindow : public Dialog {
 public:
  explicit FavouritesWindow(Context& context)
      : Dialog("configdirfreq", "确保每行一个目录或文件或记录集，或一行分隔符.本内容存在于pointer.mem文件中"_gbk),
        context_(context) {
    setLayout(vbox({grow(lines_), hbox({make_button("add_folder", "增加目录名"_gbk, [this] { add_folder(); }), kStretch,
                                        make_button("confirm", "确认"_gbk, [this] { confirm(); }), kStretch,
                                        make_button("add_file", "增加文件名"_gbk, [this] { add_file(); })})}));
    setMinimumSize(550, 296);
    set_initial_size(720, 380);
    show_text(favourites_text(context.settings.jb_dirfreq));
  }

 private:
  void show_text(const std::string& text) {
    lines_->set_value(text);
    lines_->set_caret(text.size());
  }

  void add_folder() {
    const Path folder = getwindowdirectory(context_);
    if (!folder.empty()) show_text(with_favourite(lines_->value(), folder_text(folder)));
  }

  void add_file() {
    const Path file = GetFileName(context_, "所有文件(*.*):*.*"_gbk, "选择文件"_gbk);
    if (!file.empty()) show_text(with_favourite(lines_->value(), file.text()));
  }

  void confirm() {
    context_.settings.jb_dirfreq = favourites_in(lines_->value());
    if (!savepointermem(context_)) show_message("无法保存系统设置,常用目录尚未存盘"_gbk, Icon::Warning);
    accept();
  }

  Context& context_;
  TextBox* lines_ = new TextBox("favourites");
};

}  // namespace

void configdirfreq(Shell& shell) { shell.windows.add_tool(std::make_unique<FavouritesWindow>(shell.context)); }

}  // namespace quarn
