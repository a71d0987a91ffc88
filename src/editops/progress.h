// Wait messages during a long edit.
#pragma once

#include <cstddef>

#include "core/host.h"

namespace quarn {

// Shows a text for every so many items, and removes it when it dies.
class EditProgress {
 public:
  EditProgress(Host& host, std::size_t interval) : host_(host), interval_(interval) {}
  EditProgress(const EditProgress&) = delete;
  ~EditProgress() { host_.wait_message({}); }

  // Calls describe for the text only when one is due, as it is before the first item.
  template <typename Describe>
  void reach(std::size_t items_done, const Describe& describe) {
    if (items_done % interval_ != 0) return;
    host_.wait_message(describe());
    host_.poll_escape();  // for the repaint: an edit is not left half done
  }

 private:
  Host& host_;
  std::size_t interval_;
};

}  // namespace quarn
