#pragma once

#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "game/state/GameComponent.hpp"
#include "support/FakeAudioDevice.hpp"

namespace game {

// An empty scene with the game's own sound bank, played on a device that the test listens to.
struct SoundScene : testing::Test {
  static constexpr float tolerance = 0.0001F;

  SoundScene() {
    services.Provide(shared);
    services.Provide(terms);
    services.Provide(audio);
  }

  engine::Resources resources{ASSET_FOLDER};
  Shared shared{resources};
  engine::Terms terms{resources, {{"English", "en"}}};
  core::Random random{1};
  tests::FakeAudioDevice device;
  engine::Audio audio{resources, random, &device};
  engine::Services services;
  engine::SceneTree tree{services};
};

}  // namespace game
