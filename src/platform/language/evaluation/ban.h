// Whether side effects are refused at the moment.
#pragma once

#include <string>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn::language {

class Ban {
 public:
  void impose() { ++depth_; }
  void lift() { --depth_; }

  // Throws while the ban holds. name is the function or variable concerned.
  void check(const std::string& name) const {
    if (depth_ > 0) throw Error(ErrorCode::ReadOnly, "此处不允许执行有改动作用的操作:"_gbk + name);
  }

 private:
  int depth_ = 0;
};

}  // namespace quarn::language
