#include "editops/clipboard/column_paste.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/temp_names.h"
#include "core/tables/unfit_cells.h"
#include "editops/bulk_edits.h"
#include "editops/column_structure.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_text.h"
#include "editor/view_export.h"
#include "engine/evaluation.h"
#include "platform/table/key_index.h"
#include "platform/table/table_store.h"

namespace quarn {
namespace {

const std::string& link_field() { return "关联"_gbk; }

bool both_have_link_field(const Document& one, const Document& other) {
  return one.gridexistfieldnumber(link_field()) && other.gridexistfieldnumber(link_field());
}

// For each shown row of target, the row of source that the key pair relates it to, or kNoRow.
std::optional<Rows> partners_by_key_pair(Document& target, const Table& image, Table source, const std::string& keys) {
  const std::string number_field = "_____P_R_";
  if (source.column_count() == kMaxFields) source.drop_column(kMaxFields - 1);
  const std::size_t numbers = source.add_column(Field::number(number_field, 10));
  for (Row row = 0; row < source.row_count(); ++row) source.set_number(row, numbers, row + 1);

  Context& context = target.context();
  const std::string name = store_temp_table(context, source);
  const auto found = evaluate_on_rows(target.engine(), image, "<<" + name + ">>." + number_field, target.view().shown(),
                                      {.keys = keys});
  context.tables.remove(context.tables.locate(name));
  if (!found) return std::nullopt;

  Rows partners;
  for (const Value& number : *found) {
    partners.push_back(number.empty() ? kNoRow : static_cast<Row>(number.number().to_int() - 1));
  }
  return partners;
}

class ColumnPaste {
 public:
  ColumnPaste(Document& target, const Document& source, std::size_t position)
      : target_(target),
        source_(source),
        key_(target.context().settings.jbxx_key),
        own_copy_(&target == &source),
        position_(position),
        pasted_(savetodbf(
            source, {.rows = ExportedRows::Shown,
                     .marked_only = true,
                     .hidden_columns = false,
                     .default_fields = !own_copy_ && share_a_link_field(target, source) ? DefaultFields::WithoutName
                                                                                        : DefaultFields::None})),
        key_alone_(pasted_.column_count() == 1 && pasted_.field(0).name == key_),
        by_link_field_(!own_copy_ && both_have_link_field(target, source)),
        by_key_(!own_copy_ && !by_link_field_ && !key_alone_ && share_a_link_field(target, source)) {}

  bool run(const AskKeyPair& ask_key_pair) {
    const std::optional<Rows> partners = match_rows(ask_key_pair);
    if (!partners) return false;
    for (const Column& values : pasted_.columns()) {
      if (!has_room_for_column(target_)) break;
      if (!serves_the_match(values.field().name)) paste(values, *partners);
    }
    note_new_data(target_);
    if (unfit_.count() > 0) target_.context().host.message(unfit_.report("粘贴"_gbk));
    return true;
  }

 private:
  // For each shown row of the target, its row among those pasted, or kNoRow.
  std::optional<Rows> match_rows(const AskKeyPair& ask_key_pair) {
    if (own_copy_) return rows_up_to(pasted_.row_count());
    if (share_a_link_field(target_, source_) && !key_alone_) {
      const std::string& field = by_link_field_ ? link_field() : key_;
      return KeyIndex(pasted_.column(field)).partners(target_.table().column(field).pick(target_.view().shown()));
    }
    const Table image = savetodbf(target_, {.rows = ExportedRows::Image});
    const Table source_view = savetodbf(source_, {.rows = ExportedRows::Shown});
    const std::optional<std::string> keys = ask_key_pair(image, source_view);
    return keys ? partners_by_key_pair(target_, image, source_view, *keys) : std::nullopt;
  }

  bool serves_the_match(const std::string& name) const {
    if (by_link_field_ && name == link_field()) return true;
    return name == key_ && target_.kind.dbfisryb && !own_copy_ && !key_alone_;
  }

  bool may_overwrite(const std::string& name) const {
    return !own_copy_ &&
           target_.context().host.ask({"字段:"_gbk + name + " 已存在,是否覆盖此字段中数据?"_gbk}) == Answer::Yes;
  }

  void paste(const Column& values, const Rows& partners) {
    const std::string& name = values.field().name;
    const std::optional<std::size_t> namesake = target_.gridexistfieldnumber(name);
    if (!namesake) {
      insert(values, partners);
    } else if (may_overwrite(name)) {
      overwrite(*namesake, values, partners);
    } else {
      insert(values.renamed(numbered_column_name(target_, name)), partners);
    }
  }

  void insert(const Column& values, const Rows& partners) {
    Rows by_record(target_.table().row_count(), kNoRow);
    for (Row row = 0; row < partners.size(); ++row) by_record[target_.view().record_at(row)] = partners[row];
    insert_bound_column(target_, position_++, values.pick(by_record));
  }

  void overwrite(std::size_t position, const Column& values, const Rows& partners) {
    const GridColumn& column = target_.column(position);
    std::vector<std::size_t> written{position};
    if (!column.computed || key_alone_) {
      std::vector<Row> unfit;
      const auto write = [&](Table& table) {
        for (Row row = 0; row < partners.size(); ++row) {
          if (partners[row] == kNoRow) continue;
          const std::optional<Value> value = pasted_value(table.field(column.field), values.value(partners[row]));
          if (!value || !store_if_fits(table, target_.view().record_at(row), column.field, *value)) {
            unfit.push_back(row + 1);
          }
        }
      };
      std::optional<std::vector<std::size_t>> paired;
      if (by_key_) {
        // Each row takes the name of the row of the same key, so that name and key stay together as they were there.
        target_.write_cells(write);
        paired.emplace();
      } else {
        paired = write_all_or_none(target_, write, "粘贴"_gbk);
      }
      if (!paired) return;
      for (const Row row : unfit) unfit_.add(row, position, column.name);
      written.insert(written.end(), paired->begin(), paired->end());
    }
    dozdautocompute(target_, written, RowSpan::all());
  }

  Document& target_;
  const Document& source_;
  const std::string& key_;
  const bool own_copy_;
  std::size_t position_;  // of the next new column
  const Table pasted_;
  const bool key_alone_;  // nothing but the element key is pasted, which then cannot serve to match the rows
  const bool by_link_field_;
  const bool by_key_;  // the rows are matched by the element key
  UnfitCells unfit_;  // the cells of overwritten columns that keep their value, since it cannot take the new one
};

}  // namespace

bool share_a_link_field(const Document& one, const Document& other) {
  return (one.kind.dbfisryb && other.kind.dbfisryb) || both_have_link_field(one, other);
}

bool paste_columns(Document& target, const Document& source, std::size_t position, const AskKeyPair& ask_key_pair) {
  return ColumnPaste(target, source, position).run(ask_key_pair);
}

}  // namespace quarn
