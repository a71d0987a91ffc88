// The tables and the limits that the benchmarks of the table editor share.
#pragma once

#include <fmt/format.h>
#include <sys/resource.h>

#include "core/accessory/accessory_format.h"
#include "core/context.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {

// Stores payrolls of a chosen size with a formula attached, and checks the peak memory of the
// process against the size of such a file. The constants belong to that table. kPayColumn is the
// position of PAY in store_payroll, counted from 0, so the two have to change together.
inline constexpr Row kLarge = 1'000'000;
inline constexpr Row kSmall = 1'000;
inline constexpr std::size_t kPayColumn = 2;
inline constexpr double kLimit = 2;
inline constexpr double kMegabyte = 1 << 20;

inline Path store_payroll(Context& context, std::string_view name, Row records) {
  Table table({Field::text("ID", 8), Field::text("UNIT", 22), Field::number("PAY", 10, 2), Field::number("TAX", 10, 2),
               Field::date("HIRED")});
  for (Row record = 0; record < records; ++record) {
    table.append({fmt::format("{:08}", record), "部门"_gbk, record % 9000, 0, Date::from_parts(2000, 1, 1)});
  }
  const Path file = context.tables.locate(name);
  const Accessory accessory{.efx = {{.trigger = FormulaTrigger::CurrentRecord, .items = "TAX=PAY*0.1"}}};
  context.tables.write(file, table, {.accessory = saveformula(accessory)});
  return file;
}

inline bool memory_is_modest(double file_size) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  const double peak = static_cast<double>(usage.ru_maxrss) * 1024;
  fmt::print("peak memory {:.0f} MB for a file of {:.0f} MB\n", peak / kMegabyte, file_size / kMegabyte);
  // A file of 50 MB, for example, allows a peak just under 300 MB.
  return peak < 3 * file_size + 150 * kMegabyte;
}

}  // namespace quarn
