#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace game {

class Region;

// Something built during play, and saved as an entry of a few lines of text.
class IRuntimeSaveable {
 public:
  virtual ~IRuntimeSaveable() = default;

  virtual void OnSave(std::ostream& writer) const = 0;

  // Reads a whole entry into a fresh copy and puts it in its place in the world. An entry that cannot be
  // rebuilt throws an Error before anything is changed; the caller then destroys the copy.
  virtual void OnLoad(std::istream& reader) = 0;
};

// The two lines with which every entry begins.
class RuntimeSaveableHelper {
 public:
  struct Header {
    std::string prefabType;
    std::string regionId;
  };

  static constexpr std::string_view PrefabKey = "PrefabType";
  static constexpr std::string_view RegionKey = "RegionId";

  static void WriteHeader(std::ostream& writer, std::string_view prefabType, std::string_view regionId);

  // A line that is missing or has another key gives an empty text.
  static Header ReadHeader(std::istream& reader);

  // Reads the header for the region it names, and throws an Error when there is none.
  static Region& ReadRegion(std::istream& reader);

  // The same for a laboratory of either kind: the region must not have one yet.
  static Region& ReadVacantRegion(std::istream& reader);
};

}  // namespace game
