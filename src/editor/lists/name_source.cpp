#include "editor/lists/name_source.h"

#include "core/host.h"
#include "core/settings/settings.h"
#include "editor/open_documents.h"
#include "engine/record_sets.h"
#include "platform/text/chars.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

bool has_lookup_fields(const Settings& settings, const Table& records) {
  return records.find(settings.jbxx_recordname) && (settings.jbxx_basicinput0 > 0 || records.find(settings.jbxx_key));
}

std::vector<Column> lookup_cells(const Settings& settings, const Table& records) {
  std::vector<Column> cells{records.column(settings.jbxx_recordname)};
  if (settings.jbxx_basicinput0 <= 0) cells.push_back(records.column(settings.jbxx_key));
  return cells;
}

}  // namespace

void NameSource::load_stored() {
  const std::string& text = document_.accessory.editfromdbf;
  if (is_blank(text)) return;
  evaluated_at_ = document_.context().element_tables_written;
  const AsCurrentEditor acting(document_);
  load_if_usable(evaluate_record_set(document_.engine(), text));
}

void NameSource::configsourcerecord(std::string_view text, const std::optional<Table>& records) {
  if (text != document_.accessory.editfromdbf) {
    document_.accessory.editfromdbf = text;
    document_.set_changed();
  }
  if (is_blank(text)) {
    doeditfromdbf(std::nullopt);
  } else {
    evaluated_at_ = document_.context().element_tables_written;
    load_if_usable(records);
  }
}

bool NameSource::serves(std::size_t column) {
  follow_element_changes();
  return source_ && is_element_name_column(document_, column);
}

NameTyping NameSource::typing_in(std::size_t column) {
  if (document_.kind.dbfisryjbxx || !is_element_name_column(document_, column)) return NameTyping::Free;
  follow_element_changes();
  return source_ ? NameTyping::FromSource : NameTyping::Unkeyed;
}

void NameSource::follow_element_changes() {
  if (evaluated_at_ != document_.context().element_tables_written) load_stored();
}

const NameLookup& NameSource::xmdmdbfeditfrom() {
  if (!source_names_) source_names_ = createxmdmdbf(document_.context(), source_.value());
  return *source_names_;
}

const NameLookup& NameSource::xmdmdbfedit() {
  // Formulas and pastes write names and keys without telling.
  std::vector<Column> cells = lookup_cells(document_.context().settings, document_.table());
  if (!own_names_ || document_.edit.xmdmneedreindex || cells != own_cells_) {
    own_names_ = createxmdmdbf(document_.context(), document_.table());
  }
  own_cells_ = std::move(cells);
  document_.edit.xmdmneedreindex = false;
  return *own_names_;
}

void NameSource::doeditfromdbf(std::optional<Table> records) {
  source_ = std::move(records);
  source_names_.reset();
}

void NameSource::load_if_usable(const std::optional<Table>& records) {
  const Settings& settings = document_.context().settings;
  if (records && has_lookup_fields(settings, *records)) return doeditfromdbf(records);
  doeditfromdbf(std::nullopt);
  const std::string problem =
      records ? "因不含有“"_gbk + settings.jbxx_recordname + "”或“"_gbk + settings.jbxx_key + "”，故不能生成"_gbk
              : "不能生成,如果正在使用与该记录集相关的记录表，请关闭之"_gbk;
  document_.context().host.message("源记录集"_gbk + document_.accessory.editfromdbf + problem);
}

bool is_element_name_column(const Document& document, std::size_t column) {
  return document.kind.dbfisryb && document.column(column).name == document.context().settings.jbxx_recordname;
}

}  // namespace quarn
