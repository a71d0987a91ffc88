// The marks and sizes of the accessory string, which its reader and its writer share.
//
// The string is a fixed sequence of sections: formula groups, note, source record set, input flags, quick-input lists,
// conditions, relations, queries, fifteen texts (from the tree to the write-protected fields) and the end mark. A text
// is preceded by its two-byte length, and a list by its two-byte count; only the queries have none.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/accessory/accessory.h"

namespace quarn::accessory_marks {

inline constexpr int kPeriodFactor = 8;  // a formula group's code is its period times this, plus its trigger
inline constexpr char kLongStamp = '\x01';
inline constexpr std::size_t kLongStampSize = 19;
inline constexpr std::size_t kShortStampSize = 8;
inline constexpr char kBeforeRemark = '\0';
inline constexpr char kBeforeTriggerFields = '\x02';
inline constexpr char kAnotherQuery = '\x02';
inline constexpr char kTreeShown = '\x01';
inline constexpr std::string_view kBeforeColumnWidth = "\x01";
inline constexpr std::size_t kNumberWidth = 10;
inline constexpr std::size_t kOptionBytes = 3;
inline constexpr std::string_view kBeforeOptionLists = "   ";
inline constexpr std::size_t kOptionListLengthSize = 8;
inline constexpr int kTextsAfterQueries = 15;
inline constexpr std::string_view kEndMark = "\x0F\x10\x10\x0F\x04";
inline constexpr std::string_view kEndMarkWithoutRecursion = "\x0F\x10\x0F\x0F\x04";

// A condition's flags are the digits of one number of this base, lowest first.
inline constexpr int kConditionFlagBase = 3;
inline constexpr std::array kConditionFlags = {&SavedCondition::check_on_close, &SavedCondition::refuse_input,
                                               &SavedCondition::warn_on_input, &SavedCondition::count_on_open};

}  // namespace quarn::accessory_marks
