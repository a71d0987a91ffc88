/*
 * Gathers the wanted lines of several files into one text and can sort the records under their
 * labels. viewer_text() filters the files, in the order given, into one string; grouped_by_label()
 * splits that string again, so it relies on CR LF behind each kept piece and on is_record() having
 * passed it.
 */
#include "core/viewer_text.h"

#include <algorithm>

#include "core/host.h"
#include "core/screen_log.h"
#include "core/settings/tasks.h"
#include "platform/files/file_operations.h"
#include "platform/text/chars.h"
#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

constexpr std::size_t kLongestLine = 8192;
constexpr std::size_t kStampSize = 19;

bool is_record(std::string_view line) {
  const std::string_view stamp = line.substr(0, kStampSize);
  // Writing the parsed stamp back must give the same 19 characters, so any spelling but DateTime's
  // own makes no record.
  return stamp.size() == kStampSize && DateTime::parse(stamp).text() == stamp;
}

void append_kept_lines(std::string& joined, std::string_view bytes, ViewerMode mode) {
  for (std::string_view line : split_lines(bytes)) {
    while (!line.empty()) {
      const std::string_view piece = cut(line, kLongestLine);
      line.remove_prefix(piece.size());
      // Pieces are tested singly: in the record modes the rest of an overlong record stays only if
      // it begins with a stamp too.
      if (is_blank(piece) || (mode != ViewerMode::AllLines && !is_record(piece))) continue;
      joined.append(piece).append(kCrLf);
    }
  }
}

// It stands between the separator behind the stamp and the first "#".
std::string_view label_word(std::string_view record) {
  constexpr std::size_t kStart = kStampSize + 1;
  const std::size_t end = find_any(record, "#");
  // With the first "#" at 24 the word is characters 20 to 23; with none, or one inside the stamp,
  // it is empty.
  return end == kNotFound || end < kStart ? std::string_view() : record.substr(kStart, end - kStart);
}

std::string grouped_by_label(Context& context, std::string_view records) {
  if (records.empty()) return "（该文件中尚未发现任务完成记录）"_gbk;
  std::vector<std::string> labels;
  createlbwordfromtaskkey(context, labels);
  labels.push_back("其它未标签"_gbk);

  std::vector<std::string> groups(labels.size());
  for (const std::string_view record : split_lines(records)) {
    const std::string_view word = label_word(record);
    // The search leaves out the last label, so a miss returns its position and the record joins
    // the catch-all group.
    const auto label = std::find_if(labels.begin(), labels.end() - 1,
                                    [word](const std::string& known) { return equal_ignoring_case(known, word); });
    groups[label - labels.begin()].append(record).append(kCrLf);
  }

  std::string text;
  for (std::size_t group = 0; group < groups.size(); ++group) {
    if (groups[group].empty()) continue;
    text += "\r\n\r\n\r\n******************" + labels[group] + "*********************\r\n" + groups[group];
  }
  return text;
}

}  // namespace

std::string viewer_text(Context& context, const std::vector<Path>& files, ViewerMode mode) {
  std::string joined;
  for (const Path& file : files) {
    screendisp(context, "查看日志文件:"_gbk + file.text() + kCrLf);
    try {
      append_kept_lines(joined, read_file(context.files, file), mode);
    } catch (const Error&) {
      context.host.message(file.text() + "\n" + "无法被打开"_gbk);
    }
  }
  return mode == ViewerMode::RecordsByLabel ? grouped_by_label(context, joined) : joined;
}

}  // namespace quarn
