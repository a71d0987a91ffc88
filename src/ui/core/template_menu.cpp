/*
 * Builds a sub-menu with one entry per line of the template setting. Choosing an entry replaces
 * the selection of the box, with the selected text filled in where the template has the
 * placeholder.
 */
#include "ui/core/template_menu.h"

#include "core/settings/settings.h"
#include "core/text_templates.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

void apply_template(std::string_view text_template, TextInput& box) {
  if (contains(text_template, kTemplatePlaceholder)) {
    myabcstrtran(text_template, kTemplatePlaceholder, box);
  } else {
    box.replace_selection(text_template);
  }
}

}  // namespace

MenuEntry popupbarjbxxkeymacro(const Context& context, TextInput& box, Action after) {
  const std::string& templates = context.settings.jbxx_keyinputmacro;
  MenuEntry menu{
      .caption = "（所选内容）快捷字符串处理"_gbk, .enabled = !box.is_read_only(), .shown = !is_blank(templates)};
  for (const std::string_view line : split_lines(trim_right(templates))) {
    // The line is copied, as its view may not outlive the setting's text. The box is held by
    // reference and must outlive the menu.
    const auto apply = [&box, after, text_template = std::string(line)] {
      apply_template(text_template, box);
      if (after) after();
    };
    menu.entries.push_back({.caption = std::string(line), .action = apply, .literal = true});
  }
  return menu;
}

std::string myabcstrtran(std::string_view text_template, std::string_view placeholder, TextInput& box) {
  // Filled first, because the replacement destroys the selected text.
  std::string filled = fill_text_template(text_template, placeholder, box.selected_text());
  box.replace_selection(filled);
  return filled;
}

}  // namespace quarn
