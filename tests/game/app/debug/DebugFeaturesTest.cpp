/*
 * Presses the debug keys in a running game or menu and checks their effect on the sound, the clock
 * and the draw list. F8 opens and closes the menu without which the other keys do nothing.
 */
#include <gtest/gtest.h>

#include "support/FakeAudioDevice.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

TEST(DebugKeys, MutedMusicStaysMutedInTheNextSceneUntilTheSecondPress) {
  tests::FakeAudioDevice speaker;
  speaker.levels = {{"base", 0.1F}};
  tests::TestGame game({.audio = &speaker});
  const auto audibleAfter = [&](const std::string& key) {
    game.Key(key);
    game.Wait(0.1F);
    return speaker.After(3).left > 0.001F;
  };
  // F5 does nothing before F8. Afterwards it mutes, F3 changes the scene with the music still
  // muted, and the second F5 brings it back.
  EXPECT_TRUE(audibleAfter("F5"));
  EXPECT_TRUE(audibleAfter("F8"));
  EXPECT_FALSE(audibleAfter("F5"));
  EXPECT_FALSE(audibleAfter("F3"));
  EXPECT_TRUE(audibleAfter("F5"));
}

TEST(DebugKeys, SlowMotionOutlastsTheMenuThatUnlockedIt) {
  tests::TestGame game;
  // With the menu closed again F4 is ignored, so 0.1 stays until the menu is reopened.
  const std::pair<std::string, float> presses[] = {{"F4", 1},    {"F8", 1},    {"F4", 0.1F}, {"F8", 0.1F},
                                                   {"F4", 0.1F}, {"F8", 0.1F}, {"F4", 1}};
  for (const auto& [key, timeScale] : presses) {
    game.Key(key);
    EXPECT_EQ(game.Runtime().tree.clock.timeScale, timeScale);
  }
}

TEST(DebugKeys, WhatIsHiddenAgainLeavesTheDrawListAsItWas) {
  playtest::Driver menu;
  const auto drawnAfter = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      menu.Key(key);
    }
    menu.Wait(1);
    engine::DrawList list;
    menu.Runtime().Draw(list);
    return list;
  };
  const engine::DrawList before = drawnAfter({});
  // The first round switches something on and the second switches it off, so the two calls must
  // stay in this order.
  EXPECT_FALSE(drawnAfter({"F8", "F2", "F8"}) == before);
  EXPECT_TRUE(drawnAfter({"F8", "F2", "F8"}) == before);
}

}  // namespace
}  // namespace game
