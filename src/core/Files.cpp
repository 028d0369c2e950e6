/*
 * Reads and writes whole files and turns each failure into an Error with the path and the system's
 * reason. Both writers go through WriteAndFlush, which hands back the open file so that the atomic
 * one can still sync it before renaming. Open files belong to a File, which closes them on every
 * way out, exceptions included.
 */
#include "core/Files.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/Error.hpp"

namespace core {
namespace {

constexpr std::uintmax_t maxTextFileBytes = std::uintmax_t{16} << 20U;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The default argument is evaluated at each call, so it picks up errno as the failed call left it.
// Call this before anything else can change errno.
[[noreturn]] void ThrowFileError(const Path& path, std::error_code code = {errno, std::generic_category()}) {
  throw Error("{}: {}", path.string(), code.message());
}

File OpenFile(const Path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode));
  if (!file) {
    ThrowFileError(path);
  }
  return file;
}

File WriteAndFlush(const Path& path, std::string_view content) {
  File file = OpenFile(path, "wb");
  // fwrite reports 0 for an empty block, which would look like a failure.
  const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  // Buffered data may fail to be written only at the flush. FileCloser ignores what fclose
  // returns, so the error has to be caught here.
  if (!written || std::fflush(file.get()) != 0) {
    ThrowFileError(path);
  }
  return file;
}

}  // namespace

std::string ReadTextFile(const Path& path) {
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code || size > maxTextFileBytes) {
    ThrowFileError(path, code ? code : std::make_error_code(std::errc::file_too_large));
  }
  std::string text(size, '\0');
  if (std::fread(text.data(), 1, size, OpenFile(path, "rb").get()) != size) {
    ThrowFileError(path, std::make_error_code(std::errc::io_error));
  }
  return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

void WriteFile(const Path& path, std::string_view content) {
  WriteAndFlush(path, content);
}

void WriteFileAtomically(const Path& path, std::string_view content) {
  const Path temporary = path.string() + ".tmp";
  try {
    const File file = WriteAndFlush(temporary, content);
    // The sync comes before the rename, or a crash could leave the final name on content that
    // never reached the disk.
    if (fsync(fileno(file.get())) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
      ThrowFileError(path);
    }
  } catch (const Error&) {
    // The file is already closed here, and the message was built before unlink could change errno.
    unlink(temporary.c_str());
    throw;
  }
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "black-ledger-XXXXXX";
  // mkdtemp overwrites the six X's in place, so the pattern then holds the real folder name.
  if (mkdtemp(pattern.data()) == nullptr) {
    ThrowFileError(pattern);
  }
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace core
