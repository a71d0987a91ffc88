/*
 * Refuses incoming records when a guarded field would repeat a value of a shown row. It goes
 * through the incoming columns, looks each guarded one up among the shown rows, and stops with a
 * message at the first repeat.
 */
#include "editops/rows/duplicate_test.h"

#include <algorithm>

#include "core/host.h"
#include "core/text/display_text.h"
#include "core/text/lists.h"
#include "platform/table/key_index.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

bool test_expofduplicate(const Document& document, const Table& incoming, const Table& present) {
  const std::vector<std::string> guarded_fields = strtodim(document.accessory.expofduplicatewheninput);
  for (const Column& values : incoming.columns()) {
    const std::string& name = values.field().name;
    const auto is_this_field = [&](const std::string& field) { return equal_ignoring_case(trim(field), name); };
    const std::optional<std::size_t> own = present.find(name);
    // Names in the guarded list match whatever their case and the blanks around them; a field that
    // present lacks has nothing to repeat.
    if (!own || std::ranges::none_of(guarded_fields, is_this_field)) continue;
    // Values of different types are not compared, so such a column is passed over.
    if (present.field(*own).value_type() != values.field().value_type()) continue;

    const Rows partners = KeyIndex(present.column(*own), document.view().shown()).partners(values);
    const auto hit = std::ranges::find_if(partners, [](Row partner) { return partner != kNoRow; });
    if (hit == partners.end()) continue;
    // The position in partners is the incoming record's number: with no partner for records 0 and
    // 1 and one for record 2, the message shows the value of record 2.
    const Value repeated = values.value(static_cast<Row>(hit - partners.begin()));
    document.context().host.message("发现被复制数据中字段["_gbk + name + "]有值"_gbk + e_s(repeated) +
                                    "重复,不可操作"_gbk);
    return false;
  }
  return true;
}

}  // namespace quarn
