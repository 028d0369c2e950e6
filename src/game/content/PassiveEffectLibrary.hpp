#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// A change to one region that is taken back after a while.
struct PassiveEffectData {
  enum class Effect { NONE, LAB_PRODUCTION, POLICE_SEVERITY, CARTEL_SEVERITY, DEMAND };

  Effect effect = Effect::NONE;
  float effectValue = 0;
  int tickDuration = -1;  // 0 or less is for good.

  static void Fields(auto& self, auto field) {
    field("effect", self.effect);
    field("effectValue", self.effectValue);
    field("tickDuration", self.tickDuration);
  }
};

// The passive effects that event responses name by position.
struct PassiveEffectLibrary {
  static constexpr std::string_view dataPath = "Tuning/passive_effects";

  static PassiveEffectLibrary Load(const engine::Resources& resources);

  std::vector<PassiveEffectData> indexedEffects;

  static void Fields(auto& self, auto field) { field("indexedEffects", self.indexedEffects); }

  // The index is an effect's value, hence a float. One out of range logs an error and gives null.
  const PassiveEffectData* GetEffect(float index) const;
};

}  // namespace game
