#pragma once

#include "engine/ui/Image.hpp"
#include "game/chairman/Character.hpp"

namespace game {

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
