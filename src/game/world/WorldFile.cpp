/*
 * Reads the map from JSON and checks that its links make sense. Parse converts regions and seas
 * into entries and also keeps their JSON values, which CheckGraph then goes through as one set.
 * Those values let a failure be reported at the place in the file that caused it.
 */
#include "game/world/WorldFile.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "core/Json.hpp"

namespace game {
namespace {

using core::JsonValue;

// In the order of the enumeration.
constexpr std::array<std::string_view, 4> biomeNames{"URBAN", "ALPINE", "JUNGLE", "DESERT"};

Region::RegionBiome ReadBiome(const JsonValue& json) {
  const auto* name = std::ranges::find(biomeNames, json.AsString());
  if (name == biomeNames.end()) {
    json.Fail(fmt::format("there is no biome '{}'", json.AsString()));
  }
  // The position in the list is the value of the enumeration, so JUNGLE becomes 2. A name that is
  // not found would give 4, which is past the last biome, hence the failure above.
  return static_cast<Region::RegionBiome>(name - biomeNames.begin());
}

WorldFile::NodeEntry ReadNodeEntry(const JsonValue& json) {
  WorldFile::NodeEntry entry{json["name"].AsString(), {}};
  for (const JsonValue& neighbour : json["connections"].Items()) {
    entry.connections.push_back(neighbour.AsString());
  }
  return entry;
}

WorldFile::RegionEntry ReadRegionEntry(const JsonValue& json) {
  // Filled by position: the node part first, then demand, police, cartel and biome. Reordering the
  // three floats in the struct would swap their values without an error.
  return {ReadNodeEntry(json), json["demand"].AsFloat(), json["police"].AsFloat(), json["cartel"].AsFloat(),
          ReadBiome(json["biome"])};
}

// Takes two passes, because a node may link to one that comes later in the file. The first gathers
// the names with their neighbours, the second checks each link against them.
void CheckGraph(const std::vector<JsonValue>& nodes) {
  std::map<std::string, std::vector<std::string>> neighboursOf;
  for (const JsonValue& node : nodes) {
    const auto [name, neighbours] = ReadNodeEntry(node);
    // An emplace on a name already there changes nothing and reports false. Regions and seas share
    // the map, so a sea cannot take a region's name either.
    if (!neighboursOf.emplace(name, neighbours).second) {
      node["name"].Fail(fmt::format("the name '{}' is used twice", name));
    }
  }
  for (const JsonValue& node : nodes) {
    const std::string name = node["name"].AsString();
    for (const JsonValue& link : node["connections"].Items()) {
      const std::string neighbour = link.AsString();
      if (!neighboursOf.contains(neighbour)) {
        link.Fail(fmt::format("'{}' leads to '{}', which is not on the map", name, neighbour));
      }
      // The name is known to be in the map by now, so the brackets look it up and add nothing. One
      // mention back is enough.
      if (std::ranges::count(neighboursOf[neighbour], name) == 0) {
        link.Fail(fmt::format("'{}' leads to '{}', which does not lead back", name, neighbour));
      }
    }
  }
}

}  // namespace

WorldFile WorldFile::Parse(const engine::TextAsset& file) {
  const auto json = JsonValue::Parse(file.text, file.source);
  WorldFile world;
  std::vector<JsonValue> nodes;
  for (const JsonValue& region : json["regions"].Items()) {
    world.regions.push_back(ReadRegionEntry(region));
    nodes.push_back(region);
  }
  for (const JsonValue& sea : json["seas"].Items()) {
    world.seas.push_back(ReadNodeEntry(sea));
    nodes.push_back(sea);
  }
  CheckGraph(nodes);
  return world;
}

}  // namespace game
