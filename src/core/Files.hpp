#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

using Path = std::filesystem::path;

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Each of these throws an Error that names the file and the reason.

// The whole file, without a leading byte order mark. Files larger than any the game uses are refused.
std::string ReadTextFile(const Path& path);

void WriteFile(const Path& path, std::string_view content);

// Writes beside `path`, flushes to disk and renames, so that the file is always whole: the old or the new.
void WriteFileAtomically(const Path& path, std::string_view content);

// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Location() const { return path; }

 private:
  Path path;
};

}  // namespace core
