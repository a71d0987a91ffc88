// A payroll of 1,000,000 records, the same in every run.
#pragma once

#include <fmt/format.h>

#include <random>

#include "platform/table/table.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {

// Fills a table in memory from a generator with a fixed seed, so timings of different runs rest on
// equal data. Names are drawn from a short list of characters and units from 200 numbers, so both
// repeat often. That gives sorting, grouping and the search for duplicates something to do.
inline Table make_payroll() {
  constexpr int kRecords = 1'000'000;
  const std::vector<std::string_view> names = characters("陈杜冯郭何黄孔李刘罗马彭孙唐王吴徐杨张赵周朱"_gbk);
  std::mt19937 random(1);
  const auto part_of_name = [&] { return std::string(names[random() % names.size()]); };
  Table table({Field::text("NAME", 10), Field::text("ID", 8), Field::text("UNIT", 12), Field::number("PAY", 10, 2),
               Field::number("EXTRA", 10, 2), Field::date("HIRED")});
  for (int row = 0; row < kRecords; ++row) {
    table.append({part_of_name() + part_of_name() + part_of_name(), fmt::format("{:08}", random() % 10'000'000),
                  "部门"_gbk + std::to_string(random() % 200), Decimal::from_units(random() % 2'000'000, 2),
                  Decimal::from_units(random() % 100'000, 2), Date::from_parts(1990, 1, 1).plus_days(random() % 9000)});
  }
  return table;
}

}  // namespace quarn
