#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/services/Resources.hpp"

namespace game {

class CharacterSlot;

struct CharacterEffect {
  enum class EffectType { NONE };

  float effectValue = 0;

  static void Fields(auto& self, auto field) { field("effectValue", self.effectValue); }
};

// Someone who can be given a slot on screen, and a few units of militia.
class Character final : public engine::Referable {
 public:
  static constexpr int maxMilitia = 3;

  engine::Picture characterSprite;
  std::vector<CharacterEffect> effects;
  int militiaUnits = 0;
  engine::Ref<CharacterSlot> slot;

  void AddMilitia() { militiaUnits = std::min(militiaUnits + 1, maxMilitia); }
  void RemoveMilitia() { militiaUnits = std::max(militiaUnits - 1, 0); }
};

}  // namespace game
