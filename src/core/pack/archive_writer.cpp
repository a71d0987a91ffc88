#include "core/pack/archive_writer.h"

#include "core/host.h"
#include "core/pack/archive_format.h"
#include "core/pack/pack_log.h"
#include "platform/files/file_operations.h"
#include "platform/files/replace.h"
#include "platform/table/table_store.h"
#include "platform/text/error.h"

namespace quarn {
namespace {

constexpr std::size_t kCountWidth = 10;

// Unwinds the writing of an archive that is not to be put in place.
struct NotWhole {};

// A member's content. A failure to read it must not end the archive, as a failure to write does, so none is thrown.
class MemberSource {
 public:
  MemberSource(Context& context, const Path& file) {
    try {
      context.tables.materialize(file);
      reader_ = context.files.open_read(file);
    } catch (const Error&) {
      reader_.reset();
    }
  }

  bool opened() const { return reader_ != nullptr; }

  std::optional<std::string> next_block() {
    try {
      return reader_->read(kChunkBlockSize);
    } catch (const Error&) {
      return std::nullopt;
    }
  }

 private:
  std::unique_ptr<Reader> reader_;
};

class ArchivePacker {
 public:
  ArchivePacker(Context& context, Writer& archive, const PackOptions& options)
      : context_(context), archive_(archive), options_(options) {}

  // Returns the members that could not be read.
  std::vector<std::string> pack(const ArchiveList& list) {
    write_archive_list(archive_, list, label("~filelist.tmp"));
    std::vector<std::uint64_t> positions;
    std::vector<std::string> unreadable;
    for (const std::string& name : list.names) {
      positions.push_back(archive_.size());
      if (pack_member({positions.size(), list.names.size(), name})) continue;
      screendisp(context_, "!!!!!无法压缩:"_gbk + name + kCrLf);
      unreadable.push_back(name);
    }
    if (options_.with_index) write_archive_index(archive_, positions, label("~index.tmp"));
    return unreadable;
  }

 private:
  EmbeddedLabel label(std::string_view name) const {
    const std::int64_t now = context_.host.now().unix_time() * 1'000'000'000;
    return {(context_.folders.program / name).text(), {.created = now, .accessed = now, .modified = now}};
  }

  bool pack_member(const ArchiveStep& step) {
    report_step(options_.progress, step);
    const MemberKind kind = member_kind(step.name);
    if (kind == MemberKind::Nameless) return true;
    const Path path = Path::from_text(step.name);
    const bool whole = kind == MemberKind::Folder || pack_content(path, step);
    const std::optional<FileInfo> info = context_.files.info(path);
    archive_.write(encode_attributes(info ? std::optional(AttributeRecord::of(*info)) : std::nullopt));
    return whole;
  }

  bool pack_content(const Path& file, const ArchiveStep& step) {
    MemberSource source(context_, file);
    if (!source.opened()) {
      write_end_marker(archive_);
      return false;
    }
    while (const std::optional<std::string> block = source.next_block()) {
      write_chunk(archive_, *block);
      if (block->size() < kChunkBlockSize) {
        write_end_marker(archive_);
        return true;
      }
      report_step(options_.progress, step);
    }
    write_broken_marker(archive_);
    return false;
  }

  Context& context_;
  Writer& archive_;
  const PackOptions& options_;
};

// Readers know a folder by the end of its name alone.
std::string stored_name(FileSystem& files, std::string_view name) {
  std::string stored = replace_all(name, "\\", "/");
  if (member_kind(stored) == MemberKind::File && folder_exists(files, Path::from_text(stored))) stored += '/';
  return stored;
}

void announce(Context& context, const Path& target, std::size_t members) {
  screendisp(context, context.host.now().text() + pad_left(std::to_string(members), kCountWidth) +
                          "个文件(夹)已形成备份文件"_gbk + target.text() + kCrLf);
  context.host.wait_message("");
}

}  // namespace

PackResult packfztjjlj(Context& context, const Path& target, ArchiveList list, const PackOptions& options) {
  PackResult result;
  try {
    if (!list.file_list) {
      for (std::string& name : list.names) name = stored_name(context.files, name);
    }
    replace_file(context.files, target, [&](Writer& archive) {
      result.unreadable = ArchivePacker(context, archive, options).pack(list);
      if (options.only_whole && !result.unreadable.empty()) throw NotWhole();
    });
  } catch (const NotWhole&) {
    return result;
  } catch (const ArchiveCancelled&) {
    return {ArchiveOutcome::Cancelled};
  } catch (const Error& error) {
    log_container_not_written(context, target);
    return {.outcome = ArchiveOutcome::Failed, .failure = error.text()};
  }
  if (options.progress) announce(context, target, list.names.size());
  return result;
}

}  // namespace quarn
