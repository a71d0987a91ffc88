// What a help label shows while the user clicks through a help text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

class HelpPages {
 public:
  // Shows the first of the pages between which help has "{}". When there are several, tool_tip invites the click.
  explicit HelpPages(std::string_view help = {}, std::string_view tool_tip = {});

  // The page shown, with dots when another follows.
  const std::string& caption() const { return caption_; }
  const std::string& tool_tip() const { return tool_tip_; }

  // Shows the next page, or the first after the last.
  void thislabelclick();

 private:
  std::vector<std::string> pages_;
  std::size_t shown_ = 0;
  std::string caption_;
  std::string tool_tip_;
};

}  // namespace quarn
