// The record set against which the definitions manager tests and edits conditions and extended fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "definitions/library/working_copy.h"

namespace quarn {

class BaseRecordSet {
 public:
  explicit BaseRecordSet(const WorkingCopy& copy) : copy_(copy) {}

  const std::string& text() const { return text_; }
  bool is_given() const { return !text_.empty(); }
  // What messages call its records, as one record set between "<<" and ">>": staff for <<staff>>.
  std::string name() const;
  // The bare name of an existing table is put between "<<" and ">>".
  void set_text(std::string_view text);

  // Evaluated again only when the text or a definition has changed. Nothing without a text, and, after a message, when
  // the text is no valid record set.
  std::optional<Table> records();

 private:
  const WorkingCopy& copy_;
  std::string text_;
  std::optional<Table> records_;
  int revision_ = 0;  // of the definitions that records_ was evaluated with
};

}  // namespace quarn
