#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/Image.hpp"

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

// A place that shows one character's portrait.
class CharacterSlot final : public engine::Component {
 public:
  CharacterSlot(engine::Object& owner, engine::RawImage& characterImage)
      : Component(owner), characterImage(characterImage) {}

  Character* SlottedCharacter() const { return slottedCharacter; }

  // Null empties the slot. A character leaves the slot that shows it, but never clears one that it has
  // already lost to another.
  void AssignCharacter(Character* character) {
    if (character != nullptr) {
      if (character->slot && character->slot->slottedCharacter == character) {
        character->slot->AssignCharacter(nullptr);
      }
      character->slot = this;
    }
    slottedCharacter = character;
    characterImage.picture = character != nullptr ? character->characterSprite : engine::Picture();
  }

 private:
  engine::RawImage& characterImage;
  engine::Ref<Character> slottedCharacter;
};

}  // namespace game
