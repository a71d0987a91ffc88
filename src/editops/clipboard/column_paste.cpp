#include "editops/clipboard/column_paste.h"

#include <set>

#include "core/host.h"
#include "core/settings/settings.h"
#include "core/tables/temp_names.h"
#include "core/tables/unfit_cells.h"
#include "editops/bulk_edits.h"
#include "editor/formulas/auto_formulas.h"
#include "editor/input/cell_text.h"
#include "editor/lists/name_source.h"
#include "editor/lists/written_names.h"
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
    // Every question is answered before a column is written, so that names without their elements stop the whole paste.
    const std::vector<Placed> placed = place_columns();
    if (!names_have_elements(target_, overwritten_names(placed, *partners), "粘贴"_gbk)) return false;
    for (const Placed& column : placed) paste(*column.values, column.placing, *partners);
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

  // Where a pasted column goes: into a new column of its name, over the target's column of that name, or into a new
  // column of another name.
  enum class Placing { New, Overwrite, Renamed };
  struct Placed {
    const Column* values;
    Placing placing;
  };

  // The columns that are pasted, as far as the grid has room for them, each with the user's answer about a name that
  // the target has already.
  std::vector<Placed> place_columns() const {
    std::vector<Placed> placed;
    std::set<std::string> new_names;
    std::size_t new_columns = 0;
    for (const Column& values : pasted_.columns()) {
      if (target_.columns().size() + new_columns >= static_cast<std::size_t>(kMaxFields)) break;
      const std::string& name = values.field().name;
      if (serves_the_match(name)) continue;
      const bool taken = target_.gridexistfieldnumber(name) || new_names.contains(name);
      const Placing placing = !taken ? Placing::New : may_overwrite(name) ? Placing::Overwrite : Placing::Renamed;
      if (placing == Placing::New) new_names.insert(name);
      if (placing != Placing::Overwrite) ++new_columns;
      placed.push_back({&values, placing});
    }
    return placed;
  }

  // The names that the paste writes over the column of element names, row by row; none when each comes with the key
  // that matched its row.
  std::vector<WrittenName> overwritten_names(const std::vector<Placed>& placed, const Rows& partners) const {
    std::vector<WrittenName> names;
    for (const Placed& column : placed) {
      const std::optional<std::size_t> position = target_.gridexistfieldnumber(column.values->field().name);
      if (column.placing != Placing::Overwrite || by_key_ || !position || !is_element_name_column(target_, *position) ||
          target_.column(*position).computed) {
        continue;
      }
      const Field& field = target_.table().field(target_.column(*position).field);
      for (Row row = 0; row < partners.size(); ++row) {
        if (partners[row] == kNoRow) continue;
        const std::optional<Value> name = pasted_value(field, column.values->value(partners[row]));
        if (name && name->is_text()) names.push_back({row, name->text()});
      }
    }
    return names;
  }

  void paste(const Column& values, Placing placing, const Rows& partners) {
    const std::string& name = values.field().name;
    switch (placing) {
      case Placing::New:
        return insert(values, partners);
      case Placing::Overwrite:
        return overwrite(*target_.gridexistfieldnumber(name), values, partners);
      case Placing::Renamed:
        return insert(values.renamed(numbered_column_name(target_, name)), partners);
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
