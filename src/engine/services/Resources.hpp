#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Files.hpp"

namespace engine {

// A file among the assets, or none. Handles are cheap to copy and compare; whoever needs the contents reads
// them, and only then.
template <class Kind>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(const core::Path& file) : file(&file) {}

  explicit operator bool() const { return file != nullptr; }
  const core::Path& File() const { return *file; }
  std::string Name() const { return file != nullptr ? file->stem().string() : ""; }

  auto operator<=>(const AssetHandle&) const = default;

 private:
  const core::Path* file = nullptr;
};

using Picture = AssetHandle<struct PictureKind>;
using Font = AssetHandle<struct FontKind>;
using Shader = AssetHandle<struct ShaderKind>;

struct TextAsset {
  std::string name;    // The file's name without its ending.
  std::string source;  // Its path among the assets, for messages.
  std::string text;
};

// The game's assets by name. A name is a path below the asset folder, with "/" or "\" between folders and
// without the file's ending; no name can lead out of that folder.
class Resources {
 public:
  explicit Resources(core::Path folder);

  // Throws an Error when there is no such asset.
  core::Path File(std::string_view name, std::string_view ending) const;
  TextAsset LoadText(std::string_view name) const;
  Picture LoadPicture(std::string_view name);
  Font LoadFont(std::string_view fileName);
  Shader LoadShader(std::string_view name) { return Shader(Keep(File(name, ".frag"))); }

  // Everything at or below `folderName`, in the byte order of the paths; nothing for a missing folder.
  std::vector<TextAsset> LoadTexts(std::string_view folderName) const;
  std::vector<Picture> LoadPictures(std::string_view folderName);

 private:
  std::optional<core::Path> Resolve(std::string_view name, std::string_view ending) const;
  std::vector<core::Path> List(std::string_view folderName, std::string_view ending) const;
  TextAsset Read(const core::Path& file) const;
  const core::Path& Keep(const core::Path& file) { return *handedOut.insert(file).first; }

  core::Path folder;
  std::set<core::Path> handedOut;
};

}  // namespace engine
