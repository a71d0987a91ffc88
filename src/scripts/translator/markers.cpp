/*
 * Puts a slot with the loop's value wherever a marker's text occurs in the permitted regions of a
 * body line. Regions are worked out from the kind of line and its current text, anew for each
 * marker, since a replacement changes the length. Both the regions and the hits within them are
 * handled from right to left, so positions not yet visited stay valid.
 */
#include "scripts/translator/markers.h"

#include <algorithm>
#include <optional>

#include "core/text/scanning.h"

namespace quarn {
namespace {

struct Region {
  std::size_t start;
  std::size_t end;
};

std::optional<Region> final_quoted_value(std::string_view line) {
  if (line.empty() || find_last_any(line, "]'\"") != line.size() - 1) return std::nullopt;
  const std::string opening = {'=', line.back() == ']' ? '[' : line.back()};
  // The last character is left out of the search so that the closing quote cannot pass for the
  // opening one. x='ab' gives the region from 3 to 5.
  const std::size_t start = find_last_text(line.substr(0, line.size() - 1), opening);
  if (start == kNotFound) return std::nullopt;
  return Region{start + opening.size(), line.size() - 1};
}

// From the last to the first.
std::vector<Region> statement_regions(std::string_view line) {
  std::vector<Region> regions;
  if (const std::optional<Region> value = final_quoted_value(line)) regions.push_back(*value);
  for (std::size_t end = regions.empty() ? line.size() : regions.back().start; end > 0;) {
    const std::size_t close = --end;
    // In f(a) g(b)+1 only the a is a region, as the second parenthesis is followed by a plus sign.
    if (line[close] != ')' || (close + 1 < line.size() && line[close + 1] != ' ')) continue;
    const std::size_t open = strfindnext(line, close, "(", ")", ScanDirection::Backward);
    if (open == kNotFound) continue;
    regions.push_back({open + 1, close});
    // The search goes on before the opening parenthesis, so pairs nested in a region are not
    // listed again and regions do not overlap.
    end = open;
  }
  return regions;
}

std::vector<Region> regions_of(const ScriptLine& line) {
  using Kind = ScriptLine::Kind;
  const std::string& text = line.content.text;
  if (line.kind == Kind::Remark || line.kind == Kind::LoopItems) return {{0, text.size()}};
  if (line.kind == Kind::Statement || line.kind == Kind::Detected) return statement_regions(text);
  return {};
}

void place_marker(SlottedText& line, Region region, const LoopMarker& marker) {
  for (;;) {
    const std::string_view rest = std::string_view(line.text).substr(region.start, region.end - region.start);
    const std::size_t found = find_last_text(rest, marker.text, Case::Ignore);
    if (found == kNotFound) return;
    // Cutting the region at the hit keeps the new slot out of the next search.
    region.end = region.start + found;
    line.replace(region.end, marker.text.size(), SlottedText::of(marker.value));
  }
}

}  // namespace

void place_markers(std::span<ScriptLine> body, std::vector<LoopMarker> markers) {
  // With markers a and a1, placing a first would break up every a1. The sort is stable, so of two
  // equal texts the earlier column gets the places.
  std::ranges::stable_sort(markers, std::greater(), [](const LoopMarker& marker) { return marker.text.size(); });
  for (ScriptLine& line : body) {
    for (const LoopMarker& marker : markers) {
      for (const Region region : regions_of(line)) place_marker(line.content, region, marker);
    }
  }
}

}  // namespace quarn
