/*
 * Builds the container in memory with libgsf, as three layers: a growing buffer, the container
 * over it, and one stream inside. They are closed from the inside out, and the buffer is read only
 * after that, because the container completes its directory on closing.
 */
#include "platform/spreadsheet/compound_file.h"

#include <gsf/gsf.h>

#include <memory>

#include "platform/text/error.h"
#include "platform/text/gbk.h"

namespace quarn {
namespace {

template <typename Object>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { g_object_unref(object); })>;

}  // namespace

std::string compound_file(const char* stream_name, std::string_view content) {
  // The order of these three matters: destruction runs backwards, releasing the stream before its
  // container and the buffer last.
  const Owned<GsfOutput> memory(gsf_output_memory_new());
  const Owned<GsfOutfile> container(gsf_outfile_msole_new(memory.get()));
  const Owned<GsfOutput> stream(gsf_outfile_new_child(container.get(), stream_name, false));
  const bool written = gsf_output_write(stream.get(), content.size(), reinterpret_cast<const guint8*>(content.data()));
  const bool stream_closed = gsf_output_close(stream.get());
  const bool container_closed = gsf_output_close(GSF_OUTPUT(container.get()));
  // Judged only now, so that both closes are made even after a failed write.
  if (!written || !stream_closed || !container_closed) throw Error(ErrorCode::WriteFailed, "无法生成电子表格"_gbk);

  // These bytes belong to the buffer; the returned string is a copy.
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(gsf_output_size(memory.get()))};
}

}  // namespace quarn
