#!/usr/bin/env python3
"""Times a cross table of 200 by 12 groups and sorted totals beside sqlite3's GROUP BY, and checks every sum.

They are measured as in versus_sqlite.py. Exits 1 on a wrong result, or when sqlite3 is faster.
"""
import argparse
import statistics
import sys
import tempfile
from collections import Counter
from pathlib import Path

import tables
from versus_sqlite import make_database, measure


def jobs(payroll):
    """Each job: name, the call, the SQL, the expected rows."""
    counts, by_month = Counter(), Counter()
    for _, _, unit, pay, _, hired in payroll:
        counts[unit] += 1
        by_month[unit, int(hired[4:6])] += pay
    rows = [(unit, counts[unit], *(by_month[unit, month] for month in range(1, 13))) for unit in sorted(counts)]
    return [
        ("cross table", 'outprint("","<<a>>",1,"month(入职)","部门","工资",0,1,"","","",0,0,1,"out.dbf",1)',
         "create table r as select unit,substr(hired,5,2),count(*),sum(pay) from a group by 1,2", rows),
        ("sorted totals", 'sorttotalsjk("<<a>>","部门,工资","部门","部门","out.dbf")',
         "create table r as select unit,sum(pay) from a group by unit order by unit",
         [(row[0], sum(row[2:])) for row in rows]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", type=Path)
    parser.add_argument("--records", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    payroll, _ = tables.make_rows(args.records)
    short = False
    with tempfile.TemporaryDirectory() as name:
        table, database, ours, theirs = (Path(name) / entry for entry in ("a.dbf", "t.db", "ours", "theirs"))
        tables.write_table(table, tables.PAYROLL, payroll)
        make_database(database, payroll, [])
        for job, call, sql, expected in jobs(payroll):
            runs = [(measure([str(args.drive.resolve()), "--data", str(ours), "eval", call], ours, [table])[0],
                     measure(["sqlite3", "t.db", sql], theirs, [database])[0]) for _ in range(args.runs)]
            seconds, peer_seconds = map(statistics.median, zip(*runs))
            right = tables.read_table(ours / "out.dbf") == expected
            print(f"{job}: {seconds:.3f} s, sqlite3 {peer_seconds:.3f} s, ratio {seconds / peer_seconds:.2f}, "
                  + ("right" if right else "WRONG"))
            short |= not right or seconds > peer_seconds
    return short


if __name__ == "__main__":
    sys.exit(main())
