/*
 * Turns asset names into files below one folder and reads them as text or hands out handles to
 * them. Single names go through File, which throws when Resolve finds nothing, while whole folders
 * go through List, which gives an empty result instead. Handles point into the set that Keep
 * fills, so they are valid only as long as this object lives.
 */
#include "engine/services/Resources.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "core/Strings.hpp"

namespace engine {

Resources::Resources(core::Path folder) : folder(std::move(folder)) {}

core::Path Resources::File(std::string_view name, std::string_view ending) const {
  std::optional<core::Path> file = Resolve(name, ending);
  if (!file) {
    throw core::Error("The asset {}{} is missing from {}", name, ending, folder.string());
  }
  return std::move(*file);
}

TextAsset Resources::LoadText(std::string_view name) const {
  return Read(File(name, ".json"));
}

Picture Resources::LoadPicture(std::string_view name) {
  // A set never moves its elements, so earlier handles survive later loads, and loading the same
  // path twice gives equal handles.
  return Picture(Keep(File(name, ".png")));
}

Font Resources::LoadFont(std::string_view fileName) {
  return Font(Keep(File(fileName, "")));
}

std::vector<TextAsset> Resources::LoadTexts(std::string_view folderName) const {
  std::vector<TextAsset> texts;
  for (const core::Path& file : List(folderName, ".json")) {
    texts.push_back(Read(file));
  }
  return texts;
}

std::vector<Picture> Resources::LoadPictures(std::string_view folderName) {
  std::vector<Picture> pictures;
  for (const core::Path& file : List(folderName, ".png")) {
    pictures.emplace_back(Keep(file));
  }
  return pictures;
}

std::optional<core::Path> Resources::Resolve(std::string_view name, std::string_view ending) const {
  const core::Path relative = core::ReplaceAll(std::string(name), "\\", "/").append(ending);
  // The path is compared part by part, so "a/../b" is refused but "a..b" is allowed.
  const bool escapes = relative.has_root_path() || name.find('\0') != std::string_view::npos ||
                       std::ranges::find(relative, core::Path("..")) != relative.end();
  std::error_code unreadable;
  if (escapes || !std::filesystem::exists(folder / relative, unreadable)) {
    return std::nullopt;
  }
  return folder / relative;
}

std::vector<core::Path> Resources::List(std::string_view folderName, std::string_view ending) const {
  std::vector<core::Path> files;
  std::error_code unreadable;
  if (const std::optional<core::Path> start = Resolve(folderName, "")) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*start, unreadable)) {
      if (entry.is_regular_file() && entry.path().extension() == ending) {
        files.push_back(entry.path());
      }
    }
  }
  // Directory order is unspecified, hence the sort. Comparing native strings puts "a-b/x" before
  // "a/x", where comparing paths part by part would do the opposite.
  std::ranges::sort(files, {}, [](const core::Path& file) -> const std::string& { return file.native(); });
  return files;
}

TextAsset Resources::Read(const core::Path& file) const {
  return {file.stem().string(), file.lexically_relative(folder).string(), core::ReadTextFile(file)};
}

}  // namespace engine
