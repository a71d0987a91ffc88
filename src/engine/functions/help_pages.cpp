/*
 * Steps a help label through its pages in a circle, keeping caption and tool tip in line with the
 * page shown; a text of one page ignores clicks.
 */
#include "engine/functions/help_pages.h"

#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

HelpPages::HelpPages(std::string_view help, std::string_view tool_tip) {
  for (const std::string_view page : split(help, "{}")) pages_.emplace_back(page);
  caption_ = pages_.front();
  if (pages_.size() == 1) return;
  caption_ += "...";
  tool_tip_ = tool_tip;
}

void HelpPages::thislabelclick() {
  if (pages_.size() == 1) return;
  // With three pages the index runs 0, 1, 2 and back to 0.
  shown_ = (shown_ + 1) % pages_.size();
  caption_ = pages_[shown_];
  if (shown_ == 0) {
    caption_ += "....";
    tool_tip_ = "点击此处继续学习"_gbk;
  } else if (shown_ + 1 < pages_.size()) {
    caption_ += "...";
  } else if (shown_ == 1) {
    tool_tip_.clear();
  }
}

}  // namespace quarn
