/*
 * Works out how the box's text divides into items, turns a selected sum of record sets into
 * summaries, and gathers the table files that the text names. The functions share no state. An
 * edit is handed back as a BoxEdit and not applied here, so the caller has to replace the stretch
 * itself.
 */
#include "definitions/builder/text_tools.h"

#include "core/text/literals.h"
#include "core/text/replacement_lines.h"
#include "core/text/scanning.h"
#include "core/text_templates.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"

namespace quarn {

ItemSeparator separator_of(std::string_view text) {
  // A line break wins over commas, so a text with both counts as one item a line.
  if (contains(text, "\r")) return ItemSeparator::LineBreak;
  return find_top_level(text, ",") == kNotFound ? ItemSeparator::None : ItemSeparator::Comma;
}

std::optional<BoxEdit> changeintojljlist(std::string_view text, std::size_t start, std::size_t length,
                                         std::string_view key) {
  std::size_t end = start + length;
  if (!text.substr(start, length).ends_with(">>")) {
    // Starts one byte before the selection's end, so that a selection ending between the two signs
    // of ">>" still finds that pair.
    const std::size_t close = text.find(">>", end == 0 ? 0 : end - 1);
    if (close == kNotFound) return std::nullopt;
    end = close + 2;
  }
  start = text.rfind("<<", start);
  if (start == kNotFound) return std::nullopt;

  const std::string_view region = text.substr(start, end - start);
  const std::string plain = transtringto1(region);
  if (count_occurrences(plain, "<<") != count_occurrences(plain, ">>")) return std::nullopt;
  const std::vector<std::string_view> summands = split_top_level(region, "+");
  const std::string lines = join(std::vector<std::string>(summands.begin(), summands.end()), kCrLf);
  const std::string summary = "<<${}," + std::string(key) + ">>.";
  return BoxEdit{start, region.size(), fill_text_template(summary, kTemplatePlaceholder, lines)};
}

std::string table_files_named(Context& context, std::string_view text) {
  return extractfilename(text, "<<", ">>", [&context](std::string_view name) {
    return file_exists(context.files, Path::from_text(name));
  });
}

}  // namespace quarn
