/*
 * Builds the text of file errors from a meaning chosen by ErrorCode, the path and, for failed
 * system calls, a cause chosen by errno.
 */
#include "platform/files/file_error.h"

#include <cerrno>

#include "platform/text/gbk.h"

namespace quarn {
namespace {

const std::string& meaning(ErrorCode code) {
  switch (code) {
    case ErrorCode::FileMissing:
      return "文件或目录不存在"_gbk;
    case ErrorCode::FileInUse:
      return "文件正在使用中"_gbk;
    case ErrorCode::ReadOnly:
      return "文件是只读的"_gbk;
    case ErrorCode::DamagedFile:
      return "文件已损坏"_gbk;
    case ErrorCode::BadPath:
      return "无效的路径或文件名"_gbk;
    case ErrorCode::WriteFailed:
      return "不能写入文件"_gbk;
    case ErrorCode::OtherProgram:
      return "不能运行程序"_gbk;
    // ReadFailed lands here, as does any code without a case of its own.
    default:
      return "不能读取文件"_gbk;
  }
}

std::string cause(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return "路径不存在"_gbk;
    case EACCES:
    case EPERM:
      return "没有权限"_gbk;
    case ENOSPC:
    case EDQUOT:
      return "磁盘空间不足"_gbk;
    case EROFS:
      return "磁盘是只读的"_gbk;
    case EEXIST:
      return "已有同名文件"_gbk;
    case EISDIR:
      return "这是一个目录"_gbk;
    case ENOTEMPTY:
      return "目录不是空的"_gbk;
    case ENAMETOOLONG:
      return "文件名太长"_gbk;
    default:
      // The number is kept so that unlisted errors can still be told apart.
      return "系统错误"_gbk + std::to_string(error_number);
  }
}

}  // namespace

Error file_error(ErrorCode code, const Path& path) { return Error(code, meaning(code) + ":" + path.text()); }

Error system_file_error(ErrorCode code, const Path& path, int error_number) {
  const bool missing = error_number == ENOENT || error_number == ENOTDIR;
  // Reading a missing file gets its own code and no cause in brackets. Other codes stay, so a
  // write into a missing folder remains WriteFailed, with the cause added.
  if (missing && code == ErrorCode::ReadFailed) return file_error(ErrorCode::FileMissing, path);
  return Error(code, file_error(code, path).text() + "(" + cause(error_number) + ")");
}

}  // namespace quarn
