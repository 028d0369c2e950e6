/*
 * Sorts the loaded traits by cost type into three fixed tracks, which all methods reach through
 * FindTrack. A trait's key joins its track's prefix and its position in that track.
 */
#include "game/content/TraitLibrary.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "game/content/LoadRecords.hpp"
#include "game/content/RecordKeys.hpp"

namespace game {
namespace {

struct TraitTrack {
  Upgrade::CostType affinity;
  std::string_view keyPrefix;
  std::vector<ChairmanTrait> traits;
};

std::array<TraitTrack, 3> traitTracks{{
    {Upgrade::CostType::AFFINITY_MOBSTER, "TRAIT_MOB_", {}},
    {Upgrade::CostType::AFFINITY_SUBTERFUGE, "TRAIT_SUB_", {}},
    {Upgrade::CostType::AFFINITY_SCHEMER, "TRAIT_SCH_", {}},
}};

// Gives null for MONEY, which has no track; callers must check.
TraitTrack* FindTrack(Upgrade::CostType affinity) {
  const auto track = std::ranges::find(traitTracks, affinity, &TraitTrack::affinity);
  return track != traitTracks.end() ? &*track : nullptr;
}

}  // namespace

void TraitLibrary::Load(const engine::Resources& resources) {
  Clear();
  for (const ChairmanTrait& trait : LoadRecords<ChairmanTrait>(resources, traitDataPath)) {
    if (TraitTrack* track = FindTrack(trait.costType)) {
      track->traits.push_back(trait);
    }
  }
}

void TraitLibrary::Clear() {
  // Only the traits go; the affinities and prefixes have to remain for the next Load.
  for (TraitTrack& track : traitTracks) {
    track.traits.clear();
  }
}

std::span<ChairmanTrait> TraitLibrary::Track(Upgrade::CostType affinity) {
  TraitTrack* track = FindTrack(affinity);
  return track != nullptr ? track->traits : std::span<ChairmanTrait>();
}

std::string TraitLibrary::BaseKey(const ChairmanTrait& trait) {
  const TraitTrack* track = FindTrack(trait.costType);
  // The position is found by address, so the trait must be the stored record itself. The second on
  // the mobster track gives "TRAIT_MOB_001", a copy "TRAIT_MOB_-001".
  return track != nullptr ? IndexedKey(track->keyPrefix, IndexIn(track->traits, trait)) : "";
}

}  // namespace game
