// What the value picker offers for one field of the context record set: operators, and the field's distinct values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/builder/context_set.h"

namespace quarn {

// A value's text is made when it is asked for, so that a million of them cost no more than their sorting.
class ValueList {
 public:
  // field is a row of the context list: a field, an extended field or ____记录号.
  ValueList(Engine& engine, ContextSet& set, std::string field);

  const std::string& field() const { return field_; }
  // C, M, N, D, T or L.
  char type() const { return type_; }
  // The field with its type and width.
  std::string description() const;

  // The values that the filter lets through, ascending and without trailing blanks. A memo has none.
  std::size_t size() const { return shown_.size(); }
  std::string value(std::size_t index) const { return text_of(shown_[index]); }
  // Keeps the values whose pinyin code contains the letters typed so far and this one.
  void narrow(char letter);
  // False when there was no filter to drop.
  bool show_all();

  // What stands behind a flag of an extended field: its condition, or the values that are grouped under it.
  std::string behind_flag(std::string_view flag) const;

 private:
  std::string text_of(Row row) const;

  Engine& engine_;
  const Table table_;
  const std::string field_;
  char type_;
  std::optional<Column> column_;
  Rows all_;  // one record for each value
  Rows shown_;
  std::string letters_;
};

}  // namespace quarn
