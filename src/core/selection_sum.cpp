#include "core/selection_sum.h"

#include "core/terms.h"
#include "platform/text/gbk.h"

namespace quarn {

void SelectionSum::take(Context& context, std::string_view selection, Mode mode) {
  tip_.clear();
  const std::optional<Decimal> sum = sum_of_selection(context, selection);
  if (!sum) return;

  accumulated_ = mode == Mode::AddToPrevious;
  if (accumulated_) tip_ = "与前合计"_gbk + total_text_ + "相加,累计"_gbk;
  total_ = accumulated_ ? total_ + *sum : *sum;
  total_text_ = total_.text();
  tip_ += "合计:"_gbk + total_text_;
}

std::string SelectionSum::negated_total() const {
  return total_text_.starts_with('-') ? "-(" + total_text_ + ")" : "-" + total_text_;
}

}  // namespace quarn
