// The parts of a comparison report that list records. Each gives its lines with a line end before every one.
#pragma once

#include <string>
#include <vector>

#include "queries/comparison/compared_set.h"

namespace quarn {

// The records whose key occurs more than once in the set. The text continues the current line.
std::string checkrepeatedrecord(const ComparedSet& set);

// For each record of a, the first of b with the same key, or kNoRow. Throws Error for keys of different types.
Rows matching_records(const ComparedSet& a, const ComparedSet& b);

// The records of a that b lacks.
std::string missing_records(const ComparedSet& a, const ComparedSet& b, const Rows& partners);

// A listed record, kept for the section that orders all of them by record.
struct CollectedLine {
  Row record;
  std::string text;
};

struct MatchedSets {
  const ComparedSet& a;
  const ComparedSet& b;
  Rows partners;
  std::string comparison;
  std::vector<CollectedLine> collected;
};

enum class Compared { Names, Values };

// The matched records whose two values meet the comparison, side by side. Their lines are collected too.
std::string cmpdbf1dbf2(MatchedSets& sets, const ComparedColumn& left, const ComparedColumn& right, Compared what);

}  // namespace quarn
