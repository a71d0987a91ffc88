// The expression builder, in which the user writes and tests every record set, condition, formula list and field list:
//
//   const BuilderResult result = jljtj(shell, {.mode = BuilderMode::Condition, .text = old, .source = table});
//   if (!result.closed()) condition = result.text;
#pragma once

#include <QRect>
#include <string_view>

#include "definitions/builder/request.h"
#include "definitions/script_definitions.h"

class QWidget;

namespace quarn {

class TextInput;
struct Shell;

// Asks modally.
BuilderResult jljtj(Shell& shell, BuilderRequest request);

// A document window that is also this lends its in-script definitions to each builder opened while it is current.
class ScriptDefinitionsOwner {
 public:
  virtual ~ScriptDefinitionsOwner() = default;
  virtual ScriptDefinitions macrodim() const = 0;
};

// A builder that stays open beside the table editors, and writes into a box of another window.
class LinkedBuilder {
 public:
  virtual ~LinkedBuilder() = default;

  // The window that holds that box.
  virtual QWidget* linked_window() const = 0;
  // Puts text at the caret of the expression box.
  virtual void type_text(std::string_view text) = 0;
  // Closes the builder without writing anything.
  virtual void cancel() = 0;
};

enum class LinkedWindow { Disabled, Hidden };

// Opens a modeless builder on box's text, in place of request.text; OK writes the result into box as an edit. Meanwhile
// window, which holds box, is disabled or (unless it is modal) hidden. The builder closes when window is destroyed.
// It leaves in_sight uncovered where there is room, such as the column headers of the table it serves, which a click
// types into it.
void open_linked_builder(Shell& shell, BuilderRequest request, TextInput& box, QWidget& window,
                         LinkedWindow meanwhile = LinkedWindow::Disabled, const QRect& in_sight = {});

// The modeless builder that is open, or null.
LinkedBuilder* formulavar();

}  // namespace quarn
