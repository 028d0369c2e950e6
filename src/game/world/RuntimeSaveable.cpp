#include "game/world/RuntimeSaveable.hpp"

#include <istream>
#include <ostream>

#include "core/Error.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

std::string ReadHeaderLine(std::istream& reader, std::string_view key) {
  std::string line;
  std::getline(reader, line);
  const std::string prefix = std::string(key) + ':';
  return line.starts_with(prefix) ? line.substr(prefix.size()) : "";
}

}  // namespace

void RuntimeSaveableHelper::WriteHeader(std::ostream& writer, std::string_view prefabType,
                                        std::string_view regionId) {
  writer << PrefabKey << ':' << prefabType << '\n' << RegionKey << ':' << regionId << '\n';
}

RuntimeSaveableHelper::Header RuntimeSaveableHelper::ReadHeader(std::istream& reader) {
  return {ReadHeaderLine(reader, PrefabKey), ReadHeaderLine(reader, RegionKey)};
}

Region& RuntimeSaveableHelper::ReadRegion(std::istream& reader) {
  const Header header = ReadHeader(reader);
  Region* region = GameManager::FindRegionByName(header.regionId);
  if (region == nullptr) {
    throw core::Error("There is no region '{}'", header.regionId);
  }
  return *region;
}

Region& RuntimeSaveableHelper::ReadVacantRegion(std::istream& reader) {
  Region& region = ReadRegion(reader);
  if (!region.IsVacant()) {
    throw core::Error("'{}' already has a laboratory", region.RegionName());
  }
  return region;
}

}  // namespace game
