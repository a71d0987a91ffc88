#include "core/pack/overwrite_questions.h"

#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool wants_it_for_all(Host& host, Answer answer) {
  const std::string& action = answer == Answer::Yes ? "覆盖"_gbk : "形成第二文件"_gbk;
  return host.ask({"已经连续3次释放同名文件进行"_gbk + action + "\n" +
                   "是否今后遇到的所有同名文件都要这样操作？"_gbk}) == Answer::Yes;
}

}  // namespace

Answer OverwriteQuestions::decide(Host& host, const Path& existing, const Path& next_free) {
  const bool three_alike = answers_.size() == 3 && answers_ == std::vector(3, answers_.front());
  if (!standing_ && three_alike && wants_it_for_all(host, answers_.front())) standing_ = answers_.front();
  if (standing_) return *standing_;

  answers_.push_back(host.ask(
      {.text = existing.text() + "\n" + "已经存在，是否覆盖?"_gbk + "\n" + "否：将形成文件"_gbk + next_free.text(),
       .buttons = Buttons::YesNoCancel,
       .default_answer = Answer::No,
       .icon = Icon::None}));
  return answers_.back();
}

}  // namespace quarn
