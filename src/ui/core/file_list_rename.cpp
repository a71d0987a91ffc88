#include "ui/core/file_list_rename.h"

#include "platform/text/gbk.h"
#include "ui/core/input_form.h"
#include "ui/widgets/text_box.h"

namespace quarn {

std::optional<int> filelistrename(Shell& shell, std::string_view text, FileTransfer transfer, TextBox* following) {
  const NameListEditor edit = [&shell](const NameListPrompt& prompt) {
    return inputform(
        shell,
        {.title = prompt.title, .explanation = prompt.explanation, .value = prompt.names, .ok_caption = "确认"_gbk});
  };
  if (!following) return filelistrename(shell.context, text, transfer, edit);

  std::string followed = following->value();
  const std::optional<int> count = filelistrename(shell.context, text, transfer, edit, &followed);
  if (followed != following->value()) following->edit_value(followed);
  return count;
}

}  // namespace quarn
