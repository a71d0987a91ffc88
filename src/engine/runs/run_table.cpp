/*
 * Reads a table file into memory, locked if it is to be changed, and writes it back when it
 * differs from what was read.
 */
#include "engine/runs/run_table.h"

#include "core/tables/table_access.h"
#include "engine/failure.h"
#include "platform/files/file_operations.h"
#include "platform/table/table_store.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

[[noreturn]] void fail_to_open(Engine& engine, const Path& file) {
  fail_on_file(engine, "无法打开数据表"_gbk + file.text());
}

}  // namespace

// stand_in_ takes the address of table_ and is declared after it, so it is made later and removed
// earlier than the table it points to.
RunTable::RunTable(Engine& engine, std::string_view name, Use use, const std::string& missing)
    : engine_(engine), file_(engine.context().tables.locate(name)), stand_in_(engine.stand_ins, {file_, &table_}) {
  Context& context = engine.context();
  if (!context.tables.exists(file_)) fail(engine, missing + file_.text());
  // Not getting the lock is no failure yet: the table is then read without it, and require_lock
  // decides.
  if (use == Use::Change) lock_ = context.locks.try_acquire(file_, Access::Exclusive);
  try {
    table_ = lock_ ? context.tables.read(file_, &lock_) : read_table_or_snapshot(context, name).table;
  } catch (const Error&) {
    fail_to_open(engine, file_);
  }
  as_read_ = table_;
}

bool RunTable::is_named(std::string_view name) const {
  return same_file(engine_.context().files, engine_.context().tables.locate(name), file_);
}

void RunTable::require_lock() const {
  if (!lock_) fail_to_open(engine_, file_);
}

void RunTable::save() {
  // as_read_ is not renewed here, so a second call writes again.
  if (table_ != as_read_) engine_.context().tables.rewrite(file_, table_, &lock_);
}

void RunTable::save_on_stop() {
  if (!lock_) return;
  try {
    save();
  } catch (const Error& error) {
    // Reported, not thrown, because an Error leaving here would replace the stop that
    // keeping_on_stop is about to pass on.
    engine_.report(error.text());
  }
}

}  // namespace quarn
