#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/content/ChairmanTrait.hpp"

namespace game {

// The loaded traits on their three tracks. A record stays where it is until the next Load or Clear.
class TraitLibrary {
 public:
  static constexpr std::string_view traitDataPath = "Traits";
  static constexpr std::array affinities{Upgrade::CostType::AFFINITY_MOBSTER,
                                         Upgrade::CostType::AFFINITY_SUBTERFUGE,
                                         Upgrade::CostType::AFFINITY_SCHEMER};

  // Drops a trait that is on no track.
  static void Load(const engine::Resources& resources);
  static void Clear();

  // In load order; empty for anything but an affinity.
  static std::span<ChairmanTrait> Track(Upgrade::CostType affinity);

  static std::string BaseKey(const ChairmanTrait& trait);
};

}  // namespace game
