/*
 * Applies claims one at a time to the records of a target table and enters the applied amounts in
 * the rows of the pass. The constructor resolves the columns and gathers candidate records for
 * each key from the eligible ones; apply then picks one of them and writes to both tables. Rows
 * with the same key share one element, so an earlier claim can change what a later one finds, and
 * their order matters.
 */
#include "scripts/deduction/deduction_pass.h"

#include <algorithm>

#include "platform/table/key_index.h"

namespace quarn {
namespace {

std::optional<std::size_t> optional_column(const Table& table, const std::string& name) {
  return name.empty() ? std::nullopt : std::optional(numeric_column(table, name));
}

}  // namespace

DeductionPass::DeductionPass(DeductionMode mode, const DeductionRule& rule, const std::string& key, Table& target,
                             std::span<const Row> eligible, Table& rows, const DueColumns& columns)
    : mode_(mode),
      lowers_amount_(mode == DeductionMode::Deduct && rule.negate),
      target_(target),
      rows_(rows),
      columns_(columns),
      amount_(numeric_column(target, rule.amount_field)),
      source_(optional_column(target, rule.source_field)),
      result_(optional_column(target, rule.result_field)),
      decimals_(std::min(target.field(amount_).standard().decimals, rows.field(columns.applied).standard().decimals)),
      elements_(rows.row_count()) {
  // Otherwise apply would write the same column twice for one claim.
  if (result_ == amount_) result_.reset();
  // The rows are few and the records many, so it is the rows that are hashed.
  const KeyIndex row_index(rows.column(key));
  first_row_of_key_ = row_index.partners(rows.column(key));
  const Rows row_of_record = row_index.partners(target.column(key));
  for (const Row record : eligible) {
    if (row_of_record[record] != kNoRow) add_record(elements_[row_of_record[record]], record);
  }
}

void DeductionPass::add_record(Element& element, Row record) const {
  if (takes_largest_source()) {
    const Decimal value = target_.column(*source_).number(record);
    // Source values 5, 9, 9 leave the two records with 9. The first record sets the value even
    // when it is negative.
    if (value > element.source_value) element.records.clear();
    if (element.records.empty()) element.source_value = value;
    if (value == element.source_value) element.records.push_back(record);
  } else if (element.records.empty()) {
    element.records.push_back(record);
  }
}

// A record is known by its source value, so one in which the pass has changed that is not found again.
Row DeductionPass::record_of(const Element& element) const {
  const auto found = std::ranges::find_if(element.records, [&](Row record) {
    return !takes_largest_source() || target_.column(*source_).number(record) == element.source_value;
  });
  return found == element.records.end() ? kNoRow : *found;
}

void DeductionPass::apply(const Claim& claim) {
  Element& element = elements_[first_row_of_key_[claim.row]];
  const Row record = record_of(element);
  if (record == kNoRow) return;
  // Say a deduction has a source field holding 100 and another field for the result. A first claim
  // that applies 60 writes 40 as the result and makes moved -60, so the next claim with that key
  // finds 40 available.
  const DeductionOffer offer{.due = rows_.column(columns_.due).number(claim.row),
                             .available = target_.column(source_.value_or(amount_)).number(record) + element.moved,
                             .limit = claim.limit,
                             .per_run = claim.per_run};
  // Cut to the fewer decimals of the two amount columns, so both tables take the same sum: 12.345
  // becomes 12.3 for columns with 2 and 1 decimals.
  const Decimal applied = applied_amount(mode_, offer).truncated(decimals_);
  rows_.set_number(claim.row, columns_.applied, applied);
  if (result_) {
    const Decimal change = mode_ == DeductionMode::Deduct ? -applied : applied;
    target_.set_number(record, *result_, offer.available + change);
    if (result_ != source_) element.moved += change;
  }
  target_.set_number(record, amount_, target_.column(amount_).number(record) + (lowers_amount_ ? -applied : applied));
}

}  // namespace quarn
