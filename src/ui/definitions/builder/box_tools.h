// The tools in the right-click menu of the expression builder's box. They edit the text without the typing assistant.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "definitions/builder/session.h"
#include "ui/widgets/menus.h"

namespace quarn {

class ExpressionBox;
struct Shell;

class BoxTools {
 public:
  // What the tools ask of the context list.
  struct Listeners {
    Action context_changed;
    std::function<void(const std::vector<int>& rows)> mark_rows;
  };

  BoxTools(Shell& shell, BuilderSession& session, ExpressionBox& box, Listeners listeners)
      : shell_(shell), session_(session), box_(box), listeners_(std::move(listeners)) {}

  // For the box's text and selection as they are now.
  MenuEntries menu();

 private:
  using Rewrite = std::function<std::string(std::string_view)>;

  // The selection, else the whole text.
  std::string working_text() const;
  MenuEntry separation_bar(const std::string& caption, bool enabled, Rewrite rewrite);
  MenuEntry literal_bar(const std::string& caption, const std::string& value);
  std::optional<std::string> ask(std::string title, std::string value);

  void replacejljtjtext();
  void find_text_after_caret();
  void sepedit1text(const Rewrite& rewrite);
  void mark_unused(BuilderSession::FieldFilter filter);
  // Makes the selection the context record set.
  void parsestringasjlj();
  void summarise_by_element();
  void reverse_sum();
  // Renames or moves the table files that the text names.
  void filerename();

  Shell& shell_;
  BuilderSession& session_;
  ExpressionBox& box_;
  Listeners listeners_;
};

}  // namespace quarn
