/*
 * Checks the bounds on a character's militia, and that a character and the slots it is assigned to
 * stay in agreement when it moves.
 */
#include <gtest/gtest.h>

#include "game/chairman/Character.hpp"
#include "game/ui/patron_panel/CharacterSlot.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

TEST(Character, MilitiaStaysBetweenNoneAndThree) {
  Character character;
  // Removing from none must leave none, or the first addition would not give 1.
  character.RemoveMilitia();
  for (const int expected : {1, 2, 3, 3}) {
    character.AddMilitia();
    EXPECT_EQ(character.militiaUnits, expected);
  }
}

TEST(Character, LeavesItsOldSlotButNeverEvictsItsSuccessor) {
  tests::TestScene scene;
  auto& portrait = scene.Root().Add<engine::RawImage>();
  auto& desk = scene.Root().Add<CharacterSlot>(portrait);
  auto& door = scene.Root().Add<CharacterSlot>(scene.Root().Add<engine::RawImage>());
  Character driver;
  Character cook;
  driver.characterSprite = scene.Root().LoadPicture("Patrons/1_0_mobster");

  desk.AssignCharacter(&driver);
  EXPECT_EQ(portrait.picture, driver.characterSprite);
  // Taking a new slot must empty the old one, picture and all.
  door.AssignCharacter(&driver);
  EXPECT_FALSE(portrait.picture);
  EXPECT_EQ(desk.SlottedCharacter(), nullptr);

  door.AssignCharacter(&cook);
  // The driver was last assigned to the door, where the cook now stands. Moving on must not clear
  // a slot that is no longer its own.
  desk.AssignCharacter(&driver);
  EXPECT_EQ(door.SlottedCharacter(), &cook);
}

}  // namespace
}  // namespace game
