// A document window without content, for testing the shell around it.
#pragma once

#include "ui/core/shell.h"
#include "ui/widgets/widgets.h"

namespace quarn {

class SampleDocument final : public DocumentWindow {
 public:
  // What happens to it is added to events, as "title:event".
  SampleDocument(DocumentKind kind, std::string title, std::vector<std::string>& events)
      : kind_(kind), title_(std::move(title)), events_(events) {
    set_title(this, title_);
    setLayout(vbox({new TextBox("content")}));
  }

  DocumentKind kind() const override { return kind_; }
  Path file() const override { return Path::from_text(title_); }
  bool fileisreadonly() const override { return read_only; }
  std::string watchwindowproperty() override { return title_; }
  void savefile() override { note("save"); }
  void savetoanotherfile() override { note("save as"); }
  bool confirm_close() override { return !changed || ask_yes_no("close " + title_); }
  void closed() override { note("closed"); }

  bool read_only = false;
  bool changed = false;

 private:
  void note(const std::string& event) { events_.push_back(title_ + ":" + event); }

  DocumentKind kind_;
  std::string title_;
  std::vector<std::string>& events_;
};

}  // namespace quarn
